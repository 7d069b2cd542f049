/*
 * Turns climber states and input commands into their enumerator names. The results are string
 * literals, so callers must not free them and may keep the pointers. Both switches list every
 * enumerator and have no default, which lets a compiler warn when a new one is added without a
 * name.
 */
#include "ladder/TipiGiocatore.h"

namespace vc {

const char* NomeStatoGiocatore(StatoGiocatore stato) {
  switch (stato) {
    case StatoGiocatore::Idle: return "Idle";
    case StatoGiocatore::Salendo: return "Salendo";
    case StatoGiocatore::Saltando: return "Saltando";
    case StatoGiocatore::Scendendo: return "Scendendo";
    case StatoGiocatore::Shimmy: return "Shimmy";
    case StatoGiocatore::Cadendo: return "Cadendo";
    case StatoGiocatore::Morendo: return "Morendo";
    case StatoGiocatore::Appenditi: return "Appenditi";
    case StatoGiocatore::VolandoRazzo: return "VolandoRazzo";
    case StatoGiocatore::Teletrasportando: return "Teletrasportando";
  }
  // Reached only by a number outside the enumeration, such as 10 cast to the type; callers never
  // get null.
  return "?";
}

const char* NomeTipoComandoInput(TipoComandoInput comando) {
  switch (comando) {
    case TipoComandoInput::Nessuno: return "Nessuno";
    case TipoComandoInput::Tap: return "Tap";
    case TipoComandoInput::Press: return "Press";
    case TipoComandoInput::TapRight: return "TapRight";
    case TipoComandoInput::TapLeft: return "TapLeft";
    case TipoComandoInput::LongPress: return "LongPress";
    case TipoComandoInput::SwipeUp: return "SwipeUp";
    case TipoComandoInput::SwipeDown: return "SwipeDown";
    case TipoComandoInput::SwipeRight: return "SwipeRight";
    case TipoComandoInput::SwipeLeft: return "SwipeLeft";
  }
  // Same fallback for commands: 9 gives "SwipeLeft", 10 gives "?".
  return "?";
}

}  // namespace vc
