// The bouncy rung: its effect is the climber's jump; the rung only sounds.
#pragma once

#include "engine/AudioClip.h"
#include "ladder/Modulo.h"

namespace vc {


class ModuloSalterino : public Modulo {
 public:
  AudioClipPtr suonoSalto;

  void Suona();
};

}  // namespace vc
