// Scala: scales its object on a looping cycle (pistons, the rocket's gauge).
// Only the members the rungs use exist so far; the procedural motion work
// fills in the motion itself.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/EventoAnimazione.h"

#include <vector>

namespace vc {

class Scala : public Component {
 public:
  bool isPlaying = true;
  float offsetAnimazione = 0.0f;  // shift of the cycle, 0 … 1
  std::vector<EventoAnimazione> eventiAnimazione;
  Vector3 scalaFinale{1.1f, 1.1f, 1.1f};  // scale at the peak of the cycle
  float velocita = 5.0f;  // cycles per second

  void CalcolaScalaFinale() {}  // recomputes the peak from scalaFinale: filled by the procedural motion work

  void SetIsPlaying(bool valore) { isPlaying = valore; }
};

}  // namespace vc
