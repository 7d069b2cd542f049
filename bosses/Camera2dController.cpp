#include "bosses/Camera2dController.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ladder/Giocatore.h"

namespace vc {

float Camera2dController::PosizioneGiocatoreNormalizzata() const {
  const Giocatore* g = giocatore.Get();
  if (!g || coordinataInclinazioneMassima == 0.0f) return 0.0f;
  return g->BaricentroMani().y / coordinataInclinazioneMassima;
}

float Camera2dController::Avvicina(float attuale, float obiettivo, float passo) {
  return Mathf::LerpAngle(attuale, obiettivo, passo);
}

void Camera2dController::LateUpdate() {
  if (!transformCamera) return;
  const float obiettivo = Mathf::Lerp(0.0f, inclinazioneMassima, PosizioneGiocatoreNormalizzata());
  // The angle is kept here rather than read back from the node's Euler
  // angles, which wrap at 360 and would send the smoothing the long way.
  inclinazione = Avvicina(inclinazione, obiettivo, Time::DeltaTime() * velocitaLerp);
  transformCamera->SetLocalEulerAngles(Vector3(inclinazione, 0, 0));
}

}  // namespace vc
