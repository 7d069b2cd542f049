// UiReport: the run report's "ui" section, where tests read the layout a
// player sees: the screen's size and safe area in pixels, and the screen
// rectangle of each UI object a scene named for it ([x0, y0, x1, y1], pixels,
// bottom-left origin; with whether it is shown). An object that is destroyed
// leaves the list. The browser test checks from it that the HUD stays inside
// the safe area and the screen in either orientation, and finds buttons.
#pragma once

#include <string>

namespace vc {

class RectTransform;

class UiReport {
 public:
  static void Track(const std::string& name, RectTransform* rect);
};

}  // namespace vc
