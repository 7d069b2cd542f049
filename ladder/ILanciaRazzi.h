// ILanciaRazzi: the climber's wrist rocket launchers as the climber sees them
// (the bosses floor's `ControllerLanciaRazzi` answers): set up for a climber,
// and one firing request per tap on a half of the screen.
#pragma once

#include "engine/Component.h"
#include "framework/Direzione.h"

namespace vc {

class Giocatore;

class ILanciaRazzi : public Component {
 public:
  virtual void Inizializza(Giocatore* giocatore) = 0;
  // One firing request; true when a missile left.
  virtual bool Spara(Direzione lato) = 0;
};

}  // namespace vc
