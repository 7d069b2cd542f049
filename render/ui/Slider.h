// Slider: a value between a minimum and a maximum, set by pressing or
// dragging along its track. The fill rectangle's anchors are moved to cover
// the track up to the value and the handle's anchors sit at the value, both
// inside their parent (the track area). Whole-number sliders round.
// Changing the range re-clamps the value without notifying: menus set a range
// and then their saved value, and a notification in between would overwrite
// the saved value with the clamped one.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "render/ui/PointerEvents.h"

namespace vc {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value_; }
  void SetValue(float v);              // notifies onValueChanged when it changes
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Its own switch and every canvas group above.
  bool IsInteractable() const;

  EventList<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  RectTransform* TrackRect() const;

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_, handle_;
  EventList<float> onValueChanged_;
};

}  // namespace vc
