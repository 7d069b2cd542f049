// IControllerLanciaRazzi: the climber's view of its two wrist launchers. The
// launchers and their missiles sit on a higher floor than the climb.
#pragma once

#include "framework/Direzione.h"

namespace vc {

class IControllerLanciaRazzi {
 public:
  virtual ~IControllerLanciaRazzi() = default;

  // Set-up once rocket mode starts: waits for both hands, then fills the missile pools.
  virtual void InizializzaLanciaRazzi() = 0;
  // One firing request; true when a missile left a launcher that was not overheated.
  virtual bool Spara(Direzione lato) = 0;
};

}  // namespace vc
