// OrologioDaPolso: the wrist watch on each hand model (stopwatch, bomb or
// rocket launcher face). Only the members the climb calls exist so far; the
// launcher and modifiers work fills them in.
#pragma once

#include "core/TipoMano.h"
#include "presentation/IOrologioDaPolso.h"

#include <string>

namespace vc {

class OrologioDaPolso : public IOrologioDaPolso {
 public:
  // Shows a face at a scale (the skin's watch scale): filled by the launcher work.
  void Attiva(TipoMano tipoMano, float scala = 1.0f, TipoOrologio tipo = TipoOrologio::Cronometro,
              const std::string& stringaIniziale = "") override;
  void Scompari() override;                                // the watch leaves: filled by the launcher work
  void SetScritta(const std::string& scritta) override;    // the digits on the face: filled by the launcher work
  void SetVelocitaEsplosivi(float velocita) override;      // dynamite pulse rate: filled by the launcher work
  void FadeOutMiccia() override;                           // the fuse sound fades out: filled by the launcher work
};

}  // namespace vc
