// Pendolo: swings its object about one axis on a looping cycle (the rocket's sway).
// Only the members the rungs use exist so far; the procedural motion work
// fills in the motion itself.
#pragma once

#include "engine/Component.h"
#include "framework/EventoAnimazione.h"

#include <vector>

namespace vc {

class Pendolo : public Component {
 public:
  bool isPlaying = true;
  float offsetAnimazione = 0.0f;  // shift of the cycle, 0 … 1
  std::vector<EventoAnimazione> eventiAnimazione;
  float velocita = 1.0f;  // cycles per second
  float angolo = 90.0f;   // degrees of the swing

  void SetIsPlaying(bool valore) { isPlaying = valore; }
};

}  // namespace vc
