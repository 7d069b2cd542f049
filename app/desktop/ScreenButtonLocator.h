// Where a named UI element would take a touch now: the input script's taps on buttons. Kept apart
// from the script's reader, which the fuzz targets build without the scene graph.
#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>

namespace vc {

class ScreenButtonLocator {
 public:
  // The centre of the named element in pixels, when it is active, its centre is on the screen and
  // it would take a touch now (it, or a part of it, is the topmost thing there).
  static std::optional<Vector2> CentreOnScreen(const std::string& name, int screenWidth, int screenHeight);
};

}  // namespace vc
