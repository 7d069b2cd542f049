/*
 * Holds one process-wide set of screen values that the platform's setters clamp or store and the
 * getters hand back. SetSize also forwards the clamped size to Input.
 */
#include "render/Screen.h"

#include "engine/Input.h"

#include <algorithm>

namespace vc {

namespace {
int g_width = 720;
int g_height = 1280;
float g_dpi = 0;
ScreenRect g_safe;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::Dpi() { return g_dpi; }

ScreenRect Screen::SafeArea() {
  // A zero extent on either axis means unset, so the answer follows the current size: 720x1280
  // gives {0, 0, 720, 1280}.
  if (g_safe.width <= 0 || g_safe.height <= 0)
    return {0, 0, static_cast<float>(g_width), static_cast<float>(g_height)};
  return g_safe;
}

void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
  Input::SetScreenSize(g_width, g_height);  // touch positions and the screen agree
}

void Screen::SetDpi(float dpi) { g_dpi = std::max(0.0f, dpi); }
void Screen::SetSafeArea(const ScreenRect& area) { g_safe = area; }

void Screen::ResetForTests() {
  g_width = 720;
  g_height = 1280;
  g_dpi = 0;
  g_safe = {};
}

}  // namespace vc
