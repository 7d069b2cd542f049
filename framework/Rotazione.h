// Rotazione: turns its object on a looping cycle (gears, the spiked rung's hub).
// Only the members the rungs use exist so far; the procedural motion work
// fills in the motion itself.
#pragma once

#include "engine/Component.h"
#include "framework/EventoAnimazione.h"

#include <vector>

namespace vc {

class Rotazione : public Component {
 public:
  bool isPlaying = true;
  float offsetAnimazione = 0.0f;  // shift of the cycle, 0 … 1
  std::vector<EventoAnimazione> eventiAnimazione;

  void SetIsPlaying(bool valore) { isPlaying = valore; }
};

}  // namespace vc
