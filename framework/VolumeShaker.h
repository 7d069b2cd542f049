// VolumeShaker: a shake source with a radius that shakers near it read. Only
// the members the climb sets exist so far; the camera shaker work fills it in.
#pragma once

#include "engine/Component.h"

namespace vc {

class VolumeShaker : public Component {
 public:
  bool attivo = true;
  float intensitaAlCentro = 0.0f;  // 0 … 1 at the centre
  float raggio = 1.0f;             // world units
};

}  // namespace vc
