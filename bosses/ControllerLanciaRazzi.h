// ControllerLanciaRazzi: the climber's two wrist rocket launchers and their
// missiles. Only the members the climb calls exist so far; the launcher work
// fills them in.
#pragma once

#include "engine/Component.h"
#include "framework/Direzione.h"

namespace vc {

class Giocatore;

class ControllerLanciaRazzi : public Component {
 public:
  void Inizializza(Giocatore* giocatore);  // set-up: filled by the launcher work
  // One firing request; true when a missile left. Filled by the launcher work.
  bool Spara(Direzione lato);
};

}  // namespace vc
