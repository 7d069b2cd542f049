// The teleport rung: its effect is the hands' teleport; the rung only sounds.
#pragma once

#include "engine/AudioClip.h"
#include "ladder/Modulo.h"

namespace vc {


class ModuloTeletrasporto : public Modulo {
 public:
  AudioClipPtr suonoTeletrasporto;

  void Suona();
};

}  // namespace vc
