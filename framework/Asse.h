// The three axes of a node, for the motion components.
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace vc {

enum class Asse : int32_t { X = 0, Y = 1, Z = 2 };

// The unit vector of an axis.
inline Vector3 VersoreAsse(Asse asse) {
  switch (asse) {
    case Asse::X: return {1, 0, 0};
    case Asse::Y: return {0, 1, 0};
    case Asse::Z: break;
  }
  return {0, 0, 1};
}

}  // namespace vc
