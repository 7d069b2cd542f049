// How an Arcade distance compares with the stored record. Only NewRecord is
// told apart by the screens; Almost and Normal read alike.
#pragma once

#include <cstdint>

namespace vc {

enum class RisultatoArcade : int32_t {
  NewRecord = 0,
  Almost = 1,
  Normal = 2,
};

}  // namespace vc
