// IstanzaTap: a tap waiting for its second tap, so that a quick second tap
// close by reads as a double tap. It lives sogliaTempoDoubleTap seconds.
#pragma once

#include "engine/Math.h"

namespace vc {

class Touchable;

class IstanzaTap {
 public:
  Vector2 posizioneScreen{0.0f};  // viewport units
  float tempoVita = 0.0f;         // s lived
  Touchable* touchable = nullptr;
};

}  // namespace vc
