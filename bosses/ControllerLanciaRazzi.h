// ControllerLanciaRazzi: the climber's two wrist rocket launchers and their
// missiles. Only the members the climb calls exist so far; the launcher work
// fills them in.
#pragma once

#include "framework/Direzione.h"
#include "ladder/ILanciaRazzi.h"

namespace vc {

class Giocatore;

class ControllerLanciaRazzi : public ILanciaRazzi {
 public:
  void Inizializza(Giocatore* giocatore) override;  // set-up: filled by the launcher work
  // One firing request; true when a missile left. Filled by the launcher work.
  bool Spara(Direzione lato) override;
};

}  // namespace vc
