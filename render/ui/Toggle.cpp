/*
 * Keeps an on/off state and enables or disables its graphic to match. Clicks and both setters end
 * in Set, which updates the graphic before notifying, so listeners see the two in agreement;
 * setting the same state again notifies nobody.
 */
#include "render/ui/Toggle.h"

#include "engine/GameObject.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/UiGraphic.h"

namespace vc {

void Toggle::Set(bool on, bool notify) {
  const bool changed = on != isOn_;
  isOn_ = on;
  UpdateGraphic();
  if (changed && notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(UiGraphic* graphic) {
  graphic_ = graphic;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (UiGraphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

bool Toggle::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(GetGameObject()); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace vc
