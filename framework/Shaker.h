// Shaker: jitters its node's local position with an intensity made of a
// constant part, nearby shake volumes and one-shot shakes. Only the members
// the climb calls exist so far; the camera shaker work fills them in.
#pragma once

#include "engine/Component.h"
#include "framework/CurvaAnimazione.h"

namespace vc {

class Shaker : public Component {
 public:
  bool attivo = true;
  bool usaCostante = false;
  float intensitaCostante = 0.0f;  // 0 … 1

  // One impact shake (intensity 0 … 1 over tempo seconds): filled by the camera shaker work.
  void OneShot(float intensita = 0.5f, float tempo = 0.15f, CurvaPtr curva = nullptr);
};

}  // namespace vc
