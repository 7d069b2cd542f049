// The climber's enumerations: its state and the commands its
// one-slot input queue holds (how it died, TipoMorte, is a shared word of
// core/). The numbers are part of the game's data.
#pragma once

#include "core/TipoMorte.h"

#include <cstdint>

namespace vc {

// Written mostly by the hands as their moves start and complete.
enum class StatoGiocatore : int32_t {
  Idle = 0,
  Salendo = 1,
  Saltando = 2,
  Scendendo = 3,
  Shimmy = 4,
  Cadendo = 5,  // never set
  Morendo = 6,
  Appenditi = 7,
  VolandoRazzo = 8,
  Teletrasportando = 9,
};

enum class TipoComandoInput : int32_t {
  Nessuno = 0,
  Tap = 1,
  Press = 2,
  TapRight = 3,
  TapLeft = 4,
  LongPress = 5,
  SwipeUp = 6,
  SwipeDown = 7,
  SwipeRight = 8,
  SwipeLeft = 9,
};

const char* NomeStatoGiocatore(StatoGiocatore stato);
const char* NomeTipoComandoInput(TipoComandoInput comando);

}  // namespace vc
