// The bouncy rung: its effect is the climber's jump; the rung only sounds.
#pragma once

#include "ladder/Modulo.h"

namespace vc {

class AudioClip;

class ModuloSalterino : public Modulo {
 public:
  const AudioClip* suonoSalto = nullptr;

  void Suona();
};

}  // namespace vc
