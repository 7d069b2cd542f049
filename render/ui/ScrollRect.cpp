/*
 * Scrolls a content rectangle by changing its anchored position. The pointer handlers place the
 * content during a drag, while LateUpdate measures velocity_ and, after release, uses it to coast
 * or spring back. Both ask Offset how far the content has left the viewport, and both write
 * through SetContentPosition, which honours the enabled axes and notifies listeners. OnDrag does
 * nothing until OnBeginDrag has succeeded.
 */
#include "render/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

// How far content dragged `overStretch` past an end actually moves: less and
// less as it goes, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}

// A critically damped spring towards target reaching it in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the smooth time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  if ((target - current > 0) == (result > target)) {  // overshot: stop on the target
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
RectTransform* ScrollRect::Content() const { return content_.Get(); }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }
RectTransform* ScrollRect::Viewport() const {
  RectTransform* v = viewport_.Get();
  return v ? v : RectTransform::Of(GetGameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const UiRect r = Viewport()->Rect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Bounds b;
  RectTransform* content = Content();
  if (!content) return b;
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  const Transform* view = Viewport()->GetTransform();
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = view->InverseTransformPoint(corners[i]);
    const Vector2 q(p.x, p.y);
    b.min = i == 0 ? q : glm::min(b.min, q);
    b.max = i == 0 ? q : glm::max(b.max, q);
  }
  const Bounds v = ViewBounds();
  const Vector2 pivot = content->Pivot();
  for (int a = 0; a < 2; ++a) {
    // Content smaller than the view is treated as filling it, with the spare room split by the
    // pivot: for a view of 300, content of 200 and a pivot of 1, min drops by 100 and max stays,
    // so the content rests against the top.
    const float extra = (v.max[a] - v.min[a]) - (b.max[a] - b.min[a]);
    if (extra > 0) {
      b.min[a] -= extra * pivot[a];
      b.max[a] += extra * (1 - pivot[a]);
    }
  }
  return b;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset(0, 0);
  if (movementType_ == MovementType::Unrestricted || !Content()) return offset;
  Bounds c = ContentBounds();
  const Bounds v = ViewBounds();
  c.min += delta;
  c.max += delta;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal_) || (a == 1 && !vertical_)) continue;
    // The bounds are at least as large as the view, so only one end can leave a gap. A view of
    // 0..100 with content at 20..320 gives -20.
    if (c.min[a] > v.min[a]) offset[a] = v.min[a] - c.min[a];
    else if (c.max[a] < v.max[a]) offset[a] = v.max[a] - c.max[a];
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = Content();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  onValueChanged_.Invoke(NormalizedPosition());
}

bool ScrollRect::PointerLocal(Vector2 pixel, Vector2& local) const {
  return Viewport()->ScreenPointToLocal(pixel, local);
}

// A press stops a coasting list at once, before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // Measured from where the finger went down, so the content stays under it
  // rather than lagging by the drag threshold.
  if (!IsActiveAndEnabled() || !Content() || !PointerLocal(e.pressPosition, pointerStart_)) return;
  contentStart_ = Content()->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Vector2 local;
  if (!dragging_ || !Content() || !PointerLocal(e.position, local)) return;
  // Worked out from the whole travel since the press, not added up event by event, so the
  // resistance applied below does not accumulate.
  Vector2 position = contentStart_ + (local - pointerStart_);
  const Vector2 offset = Offset(position - Content()->AnchoredPosition());
  // This lands on the nearest end; Elastic then gives part of the overshoot back. Dragged 20 past
  // the end of a view of 100, the content ends up about 9.9 past it.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Bounds v = ViewBounds();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], v.max[a] - v.min[a]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* content = Content();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  Vector2 position = content->AnchoredPosition();
  if (!dragging_ && dt > 0) {
    const Vector2 offset = Offset({0, 0});
    if (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0)) {
      for (int a = 0; a < 2; ++a) {
        if (movementType_ == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity_[a];
          position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity_, dt);
          velocity_[a] = std::fabs(speed) < 1 ? 0 : speed;
        } else if (inertia_) {
          // Raising the rate to the power dt makes the slowdown independent of frame rate: at
          // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
          velocity_[a] *= std::pow(decelerationRate_, dt);
          if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
          position[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        // Checks the planned position before it is written, so Clamped content is pulled back
        // first, and an axis that hit its end loses its speed.
        const Vector2 back = Offset(position - content->AnchoredPosition());
        position += back;
        for (int a = 0; a < 2; ++a)
          if (back[a] != 0) velocity_[a] = 0;
      }
      SetContentPosition(position);
    }
  }
  // The first frame has no earlier position to measure from. The blend evens out jitter: at a dt
  // of 0.02, velocity_ moves 20% of the way to the measured speed.
  if (dragging_ && inertia_ && dt > 0 && hasPrevious_) {
    const Vector2 measured = (position - previousPosition_) / dt;
    velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
  }
  previousPosition_ = content->AnchoredPosition();
  hasPrevious_ = true;
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Bounds c = ContentBounds(), v = ViewBounds();
  Vector2 n(0, 0);
  for (int a = 0; a < 2; ++a) {
    const float range = (c.max[a] - c.min[a]) - (v.max[a] - v.min[a]);
    // Content at -50..250 in a view of 0..100 has a range of 200 and gives 50 / 200 = 0.25.
    // Without a range the result is 0 or 1, which avoids dividing by zero.
    n[a] = range <= 0 ? (v.min[a] > c.min[a] ? 1.0f : 0.0f) : (v.min[a] - c.min[a]) / range;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  RectTransform* content = Content();
  if (!content) return;
  const Bounds c = ContentBounds(), v = ViewBounds();
  Vector2 position = content->AnchoredPosition();
  for (int a = 0; a < 2; ++a) {
    const float range = (c.max[a] - c.min[a]) - (v.max[a] - v.min[a]);
    if (range <= 0) continue;
    // The inverse of NormalizedPosition: 0.25 of a range of 200 puts the content's min 50 below
    // the view's.
    const float wantedMin = v.min[a] - p[a] * range;
    position[a] += wantedMin - c.min[a];
  }
  const bool h = horizontal_, vert = vertical_;
  horizontal_ = vertical_ = true;  // an explicit position applies to both axes
  SetContentPosition(position);
  horizontal_ = h, vertical_ = vert;
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

}  // namespace vc
