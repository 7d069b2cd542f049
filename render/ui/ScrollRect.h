// ScrollRect: a scrolling list. Dragging moves its content (a RectTransform
// placed directly in the viewport) along the enabled axes; past the ends the
// content is held inside the viewport (Clamped), follows with growing
// resistance and springs back on release (Elastic, the spring's smooth time
// is `elasticity` seconds), or goes anywhere (Unrestricted). Released with
// speed it coasts (inertia), slowing by `decelerationRate` per second.
// Content smaller than the viewport rests where its pivot puts it (a list
// pivoted at its top stays at the top). Motion runs on real time, so lists
// scroll while the game is paused.
//
// Buttons inside a list take the pointer events themselves and hand the drag
// on through the public handler methods, so the list scrolls from any of them.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "render/ui/PointerEvents.h"

namespace vc {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  void SetContent(RectTransform* content);
  RectTransform* Content() const;
  // The clipping area; the ScrollRect's own rectangle when not set.
  void SetViewport(RectTransform* viewport);
  RectTransform* Viewport() const;
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  Vector2 Velocity() const { return velocity_; }  // canvas units per second
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  // 0 at the left / bottom end, 1 at the right / top end.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  EventList<Vector2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
  };
  Bounds ContentBounds() const;  // in viewport space, grown to the viewport where smaller
  Bounds ViewBounds() const;
  // What to add to the content position (after moving it by delta) to bring it back in bounds.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  bool PointerLocal(Vector2 pixel, Vector2& local) const;

  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStart_{0, 0}, contentStart_{0, 0}, previousPosition_{0, 0};
  bool hasPrevious_ = false;
  EventList<Vector2> onValueChanged_;
};

}  // namespace vc
