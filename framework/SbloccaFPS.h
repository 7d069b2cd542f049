// SbloccaFPS: sets the engine's target frame rate once, shortly after start.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>

namespace vc {

class SbloccaFPS : public Component {
 public:
  int32_t maxFPS = -1;  // -1: the platform's default rate

  void Start() override;
  void ApplicaFPS();

 private:
  Routine Applica();
};

}  // namespace vc
