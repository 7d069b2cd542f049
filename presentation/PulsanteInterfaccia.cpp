/*
 * Tweens the widget's scale down on press and back to 1 on release, ignoring the time scale so it
 * still moves while paused.
 */
#include "presentation/PulsanteInterfaccia.h"

#include "engine/Transform.h"
#include "framework/OrvelTween.h"

namespace vc {

void PulsanteInterfaccia::OnPointerDown(PointerEventData&) {
  OrvelTween::Scala(this, scalaPremuto, 0.08f)->SetIgnoreTimeScale();
}

void PulsanteInterfaccia::OnPointerUp(PointerEventData&) {
  OrvelTween::Scala(this, 1.0f, 0.12f)->SetIgnoreTimeScale();
}

void PulsanteInterfaccia::OnPointerClick(PointerEventData&) { onClick.Invoke(); }

}  // namespace vc
