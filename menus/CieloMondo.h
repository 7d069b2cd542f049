// CieloMondo: the menu sky for screens that show 3D hands. The menus' sky is
// a canvas drawn over the 3D world, which would hide the hands; while such a
// screen is up the sky canvas is switched off and the main camera clears to
// the same two colours as a sky behind the world, and both come back after.
#pragma once

#include "render/Camera.h"

namespace vc {

class CieloMondo {
 public:
  CieloMondo() = delete;
  static void Attiva();
  static void Disattiva();
  static bool IsAttivo();
};

}  // namespace vc
