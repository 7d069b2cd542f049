// The teleport rung: its effect is the hands' teleport; the rung only sounds.
#pragma once

#include "ladder/Modulo.h"

namespace vc {

class AudioClip;

class ModuloTeletrasporto : public Modulo {
 public:
  const AudioClip* suonoTeletrasporto = nullptr;

  void Suona();
};

}  // namespace vc
