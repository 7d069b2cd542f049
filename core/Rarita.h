// The rarity of a skin. The number indexes the rarity names and colours held
// by the game controller, so values never change.
#pragma once

#include <cstdint>

namespace vc {

enum class Rarita : int32_t {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Legendary = 3,
};

inline constexpr int kNumeroRarita = 4;

}  // namespace vc
