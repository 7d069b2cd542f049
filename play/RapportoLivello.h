// RapportoLivello: the level run's section ("climb") of the headless run
// report: won, dead (and how) or playing, the mode and level, metres, the
// level clock, deaths, respawns, an open card, live rungs, the mode's own
// keys (stars, race time, Arcade blocks and difficulty), then the climber's
// state, combos and hand heights. Tests, the bot and the web page read it.
#pragma once

#include "engine/Json.h"

namespace vc {

class ControllerLivello;

class RapportoLivello {
 public:
  RapportoLivello() = delete;

  static void Compila(const ControllerLivello& livello, Json& sezione);
};

}  // namespace vc
