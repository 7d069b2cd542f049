// The three ways to play a level. Stored as an integer by the game controller
// and the save record, so the values never change.
#pragma once

#include <cstdint>

namespace vc {

enum class Modalita : int32_t {
  Story = 0,   // an authored level, scored with stars
  Arcade = 1,  // the endless generated ladder
  Race = 2,    // the timed level of the weekday
};

}  // namespace vc
