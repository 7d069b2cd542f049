// EventiPartita: what a level run tells the parts of the game that plug into
// it — the boss fight, the post-game screens, level modifiers — so they
// subscribe here instead of the level controller growing a field and a call
// for each. Every list runs after the controller has done its own handling
// of that moment (results filled, time scale set), in subscription order.
// Subscribers that can die before the play scene capture a Ref to themselves.
#pragma once

#include "engine/EventList.h"
#include "ladder/TipiGiocatore.h"

namespace vc {

struct EventiPartita {
  EventList<> onInizio;          // the level is set up: ladder, climber, mode rules, environment
  EventList<> onPartito;         // the climber's first command has run (the clock starts)
  EventList<TipoMorte> onMorte;  // a death is handled (the Arcade result is filled)
  EventList<> onRinascita;       // the one respawn of the run is under way
  EventList<> onVittoria;        // a victory is handled: results filled, `vinto` set, HUD told
};

}  // namespace vc
