// OrologioDaPolso: the wrist watch on each hand model (stopwatch, bomb or
// rocket launcher face). Only the members the climb calls exist so far; the
// launcher and modifiers work fills them in.
#pragma once

#include "engine/Component.h"
#include "ladder/TipoMano.h"

#include <cstdint>
#include <string>

namespace vc {

enum class TipoOrologio : int32_t { Cronometro = 0, Esplosivo = 1, Lanciarazzi = 2 };

class OrologioDaPolso : public Component {
 public:
  // Shows a face at a scale (the skin's watch scale): filled by the launcher work.
  void Attiva(TipoMano tipoMano, float scala = 1.0f, TipoOrologio tipo = TipoOrologio::Cronometro,
              const std::string& stringaIniziale = "");
  void Scompari();  // the watch leaves: filled by the launcher work
  void SetScritta(const std::string& scritta);    // the digits on the face: filled by the launcher work
  void SetVelocitaEsplosivi(float velocita);      // dynamite pulse rate: filled by the launcher work
  void FadeOutMiccia();                           // the fuse sound fades out: filled by the launcher work
};

}  // namespace vc
