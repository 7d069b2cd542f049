// Toggle: an on/off switch flipped by a click. The graphic it is given (a
// checkmark, a knob) is shown only while it is on.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "render/ui/PointerEvents.h"

namespace vc {

class UiGraphic;

class Toggle : public Component, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);               // notifies onValueChanged when it changes
  void SetIsOnWithoutNotify(bool on);
  void SetGraphic(UiGraphic* graphic);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool IsInteractable() const;  // its own switch and every canvas group above

  EventList<bool>& OnValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = true;
  bool interactable_ = true;
  Ref<UiGraphic> graphic_;
  EventList<bool> onValueChanged_;
};

}  // namespace vc
