// Camera2dController: the tilted-camera modifier. The view pitches further as
// the climber rises, up to inclinazioneMassima degrees at
// coordinataInclinazioneMassima, smoothed towards that angle the short way.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace vc {

class Giocatore;
class Transform;

class Camera2dController : public Component {
 public:
  // ---- configuration (scene-set) ----
  float inclinazioneMassima = 45.0f;
  float coordinataInclinazioneMassima = 600.0f;
  float velocitaLerp = 50.0f;
  Transform* transformCamera = nullptr;
  Ref<Giocatore> giocatore;

  // ---- state ----
  float inclinazione = 0.0f;  // degrees, the pitch last written

  // The climber's height over the full-tilt height (not clamped).
  float PosizioneGiocatoreNormalizzata() const;
  // One smoothing step from `attuale` towards `obiettivo` (degrees), the short way round.
  static float Avvicina(float attuale, float obiettivo, float passo);
  void LateUpdate() override;
};

}  // namespace vc
