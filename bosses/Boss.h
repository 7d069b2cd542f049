// Boss: the two giant hands of a boss level. Only the members the level
// controller calls exist so far; the boss fight work fills them in.
#pragma once

#include "engine/Component.h"

namespace vc {

class IControllerLivello;

class Boss : public Component {
 public:
  void Inizializza(IControllerLivello* controller);  // set-up: filled by the boss fight work
  void Entra(float delay = 1.0f);                   // the entry routine: filled by the boss fight work
};

}  // namespace vc
