// IOrologioDaPolso: the wrist watch on a hand model, as the hand graphics see
// it: the hand places it on the wrist every frame and shows a face; the bosses
// floor's `OrologioDaPolso` draws the faces (stopwatch, bomb, rocket launcher).
#pragma once

#include "core/TipoMano.h"
#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace vc {

enum class TipoOrologio : int32_t { Cronometro = 0, Esplosivo = 1, Lanciarazzi = 2 };

class IOrologioDaPolso : public Component {
 public:
  // Shows a face at a scale (the skin's watch scale).
  virtual void Attiva(TipoMano tipoMano, float scala = 1.0f, TipoOrologio tipo = TipoOrologio::Cronometro,
                      const std::string& stringaIniziale = "") = 0;
  virtual void Scompari() = 0;                                 // the watch leaves
  virtual void SetScritta(const std::string& scritta) = 0;     // the digits on the face
  virtual void SetVelocitaEsplosivi(float velocita) = 0;       // dynamite pulse rate
  virtual void FadeOutMiccia() = 0;                            // the fuse sound fades out
};

}  // namespace vc
