// SquashAndStretch: squashes and stretches its object (the rocket's compression, the magnet's pulse).
// Only the members the rungs use exist so far; the procedural motion work
// fills in the motion itself.
#pragma once

#include "engine/Component.h"
#include "framework/EventoAnimazione.h"

#include <vector>

namespace vc {

class SquashAndStretch : public Component {
 public:
  bool isPlaying = true;
  float offsetAnimazione = 0.0f;  // shift of the cycle, 0 … 1
  std::vector<EventoAnimazione> eventiAnimazione;
  float stretch = 0.0f;  // −1 fully squashed … 1 fully stretched

  void SetIsPlaying(bool valore) { isPlaying = valore; }
};

}  // namespace vc
