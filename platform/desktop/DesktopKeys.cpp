/*
 * Translates GLFW input into the engine's terms: key codes by range or by table, cursor positions
 * by scaling and flipping.
 */
#include "platform/desktop/DesktopKeys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace vc {

KeyCode KeyFromGlfw(int k) {
  // Letters, digits and F1 to F12 map by offset, so KeyCode must keep each of these runs unbroken
  // and in order: GLFW_KEY_C becomes A + 2.
  if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - GLFW_KEY_A));
  if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - GLFW_KEY_0));
  if (k >= GLFW_KEY_F1 && k <= GLFW_KEY_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - GLFW_KEY_F1));
  switch (k) {
    case GLFW_KEY_UP: return KeyCode::UpArrow;
    case GLFW_KEY_DOWN: return KeyCode::DownArrow;
    case GLFW_KEY_LEFT: return KeyCode::LeftArrow;
    case GLFW_KEY_RIGHT: return KeyCode::RightArrow;
    case GLFW_KEY_SPACE: return KeyCode::Space;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER: return KeyCode::Enter;
    case GLFW_KEY_ESCAPE: return KeyCode::Escape;
    case GLFW_KEY_BACKSPACE: return KeyCode::Backspace;
    case GLFW_KEY_TAB: return KeyCode::Tab;
    case GLFW_KEY_LEFT_SHIFT:
    case GLFW_KEY_RIGHT_SHIFT: return KeyCode::Shift;
    case GLFW_KEY_LEFT_CONTROL:
    case GLFW_KEY_RIGHT_CONTROL: return KeyCode::Control;
    default: return KeyCode::None;
  }
}

Vector2 WindowToPixels(double x, double y, int ww, int wh, int fw, int fh) {
  // In a 360x640 window with a 720x1280 framebuffer, (10, 20) becomes (20, 1240). A window size of
  // 0 uses scale 1 instead of dividing by 0.
  const double sx = ww > 0 ? double(fw) / ww : 1, sy = wh > 0 ? double(fh) / wh : 1;
  return {static_cast<float>(x * sx), static_cast<float>((wh - y) * sy)};
}

}  // namespace vc
