/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Changes to
 * the value end in Set, which clamps, updates the visuals and then notifies if asked. A press or
 * drag becomes a fraction of the track and goes through SetNormalizedValue, so it notifies just as
 * SetValue does.
 */
#include "render/ui/Slider.h"

#include "engine/GameObject.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/RectTransform.h"

#include <cmath>

namespace vc {

float Slider::Clamp(float v) const {
  v = Mathf::Clamp(v, min_, max_);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  const bool changed = v != value_;
  value_ = v;
  // Refreshed even when the value is unchanged, because a new range moves it: 5 sits at 0.5 in
  // 0..10 but at 0.25 in 0..20. Listeners run last and see the new state.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const { return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::SetMinValue(float v) {
  min_ = v;
  // Pushing the other end along keeps min_ from exceeding max_.
  if (max_ < min_) max_ = min_;
  Set(value_, false);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  Set(value_, false);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, false);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

bool Slider::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(GetGameObject()); }

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fill_.Get()) {
    Vector2 lo(0, 0), hi(1, 1);
    // With t at 0.3, a reversed fill covers 0.7..1 and its handle sits at 0.7.
    if (reversed) lo[axis] = 1 - t;
    else hi[axis] = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 lo(0, 0), hi(1, 1);
    lo[axis] = hi[axis] = reversed ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

// The parent is measured because the fill's own rectangle changes with the value.
RectTransform* Slider::TrackRect() const {
  // The area the fill (or the handle) moves in; the slider itself otherwise.
  for (const Ref<RectTransform>* r : {&fill_, &handle_})
    if (RectTransform* rt = r->Get())
      if (Transform* parent = rt->GetTransform()->Parent())
        if (auto* track = parent->GetGameObject()->GetComponent<RectTransform>()) return track;
  return RectTransform::Of(GetGameObject());
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* track = TrackRect();
  Vector2 local;
  if (!track->ScreenPointToLocal(e.position, local)) return;
  const UiRect r = track->Rect();
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float length = vertical ? r.height : r.width;
  if (length <= 0) return;
  // On a track starting at -350 with a length of 700, a local x of -105 gives 245 / 700 = 0.35. A
  // drag beyond the ends is held to 0..1.
  float t = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
  t = Mathf::Clamp01(reversed ? 1 - t : t);
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

// Nothing to record here: SetFromPointer works from the absolute pointer position.
void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace vc
