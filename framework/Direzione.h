// The four screen directions of the framework (swipes, the launcher's sides).
#pragma once

#include <cstdint>

namespace vc {

enum class Direzione : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace vc
