/*
 * Each frame Passo runs two timers: one eases the scale towards risoluzioneAttuale, the other
 * counts frames and picks a new target from the measured rate. Update does nothing until Avvio has
 * waited out the delay and read the starting scale. All reads and writes go through Leggi and
 * Scrivi.
 */
#include "framework/RisoluzioneDinamica.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace vc {

float RisoluzioneDinamica::Leggi() const { return pipeline.leggi ? pipeline.leggi() : Renderer::RenderScale(); }

void RisoluzioneDinamica::Scrivi(float scala) {
  if (pipeline.scrivi) pipeline.scrivi(scala);
  else Renderer::SetRenderScale(scala);
}

void RisoluzioneDinamica::Start() { StartRoutine(Avvio()); }

Routine RisoluzioneDinamica::Avvio() {
  co_await WaitRealtime{delay};
  risoluzioneAttuale = Leggi();
  inizializzato_ = true;
}

void RisoluzioneDinamica::Update() {
  if (inizializzato_) Passo(static_cast<float>(Time::UnscaledDeltaTime()));
}

void RisoluzioneDinamica::Passo(float t) {
  if (!std::isfinite(t) || t < 0) t = 0;
  if (usaLerp) {
    timerLerp_ += t;
    if (timerLerp_ >= intervalloAggiornamentoLerp) {
      timerLerp_ = 0;
      // Share of the remaining gap closed per write: 0.1 s / 1 s = 0.1, so 1.0 heading for 0.9
      // becomes 0.99.
      const float quota = tempoTransizioneLerp > 0 ? std::min(1.0f, intervalloAggiornamentoLerp / tempoTransizioneLerp) : 1.0f;
      Scrivi(Mathf::Lerp(Leggi(), risoluzioneAttuale, quota));
    }
  }
  ++frames_;
  timerMisura_ += t;
  if (timerMisura_ < intervalloAggiornamento || timerMisura_ <= 0) return;
  ultimaMisura_ = static_cast<float>(frames_) / timerMisura_;
  frames_ = 0;
  timerMisura_ = 0;
  const float passo = ultimaMisura_ < fpsDesiderati ? -stepAggiustamentoRisoluzione : stepAggiustamentoRisoluzione;
  // The inner min keeps the lower bound at or below 1, as std::clamp requires.
  risoluzioneAttuale = std::clamp(Leggi() + passo, std::min(risoluzioneMinima, 1.0f), 1.0f);
  if (!usaLerp) Scrivi(risoluzioneAttuale);
}

}  // namespace vc
