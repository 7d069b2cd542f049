// RegoleModalita: the rules of one mode (Story, Arcade, Race) inside a level
// run. The level controller does what every mode shares — clock, metres,
// HUD, music, the climber's death, respawn and victory — and hands each
// moment to the rules of the mode in play, which fill the mode's results and
// have them recorded through the controller's RegistroRisultati. A rule set
// acts on its controller's run state (the fields the HUD, the post-game
// screens and the bot read) and keeps only its private bookkeeping itself.
#pragma once

#include "engine/Json.h"

namespace vc {

class ControllerLivello;
class Livello;

class RegoleModalita {
 public:
  explicit RegoleModalita(ControllerLivello& livello) : livello_(livello) {}
  virtual ~RegoleModalita() = default;
  RegoleModalita(const RegoleModalita&) = delete;
  RegoleModalita& operator=(const RegoleModalita&) = delete;

  // The mode's step of the level start; `livello` is the level in play (none in Arcade).
  virtual void Inizia(const Livello* livello) = 0;
  // The mode's step of the frame, after the clock and the metres.
  virtual void Aggiorna() {}
  // The climber's first command has run.
  virtual void Partito() {}
  // The mode's part of a death: results, play time, the recording.
  virtual void Muori() = 0;
  // The mode's part of the respawn.
  virtual void Rinasci() {}
  // The mode's part of a victory, before `vinto` is set.
  virtual void Vinto() {}
  // Leaving for a new try (a game controller is present): play time, then the scene to load.
  virtual void ResettaLivello() = 0;
  // The mode's keys of the run report.
  virtual void CompilaRapporto(Json& sezione) const = 0;

 protected:
  ControllerLivello& livello_;
};

}  // namespace vc
