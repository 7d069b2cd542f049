// RisoluzioneDinamica: lowers or raises the render scale step by step to hold
// a target frame rate. Every `intervalloAggiornamento` seconds it measures the
// rate (frames over time) and moves its target one step down when below
// `fpsDesiderati`, else one step up, within [risoluzioneMinima, 1]; with
// `usaLerp` the scale eases towards the target, else it jumps. The scale it
// adjusts is the renderer's unless `pipeline` is given another (tests).
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>

namespace vc {

class RisoluzioneDinamica : public Component {
 public:
  struct Pipeline {
    std::function<float()> leggi;
    std::function<void(float)> scrivi;
  };

  float delay = 2;
  float intervalloAggiornamento = 1;
  float fpsDesiderati = 50;
  float stepAggiustamentoRisoluzione = 0.1f;
  float risoluzioneMinima = 0.2f;
  bool usaLerp = true;
  float intervalloAggiornamentoLerp = 0.1f;
  float tempoTransizioneLerp = 1;
  Pipeline pipeline;  // empty: the renderer's render scale
  float risoluzioneAttuale = 1;

  void Start() override;
  void Update() override;
  bool IsInizializzato() const { return inizializzato_; }
  float UltimaMisura() const { return ultimaMisura_; }
  // One frame of `dt` seconds once started (Update calls it with the real frame time).
  void Passo(float dt);

 private:
  Routine Avvio();
  float Leggi() const;
  void Scrivi(float scala);

  bool inizializzato_ = false;
  float timerLerp_ = 0, timerMisura_ = 0, ultimaMisura_ = 0;
  int frames_ = 0;
};

}  // namespace vc
