// DrowzyController: the drowsy-mode eyelids that keep closing while every move
// wakes the climber a little. Only the members the climb calls exist so far;
// the level modifiers work fills them in.
#pragma once

#include "engine/Component.h"

namespace vc {

class DrowzyController : public Component {
 public:
  void ApriGliOcchi(float modificatore = 1.0f);  // wake up: filled by the level modifiers work
  float velocitaChiusura = 0.4f;                 // eye-closing speed
};

}  // namespace vc
