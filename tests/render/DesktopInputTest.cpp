// The desktop backend's input mapping.
#include "platform/desktop/DesktopKeys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(DesktopInput, KeysMapToTheGamesCodes) {
  // The rows take both ends of the letter, digit and function key ranges, where an off-by-one
  // would show. Keypad Enter and the right Shift check that several physical keys share one code,
  // and F13 and the unknown key must give None.
  struct Case {
    int glfw;
    KeyCode key;
  } cases[] = {{GLFW_KEY_A, KeyCode::A},           {GLFW_KEY_Z, KeyCode::Z},
               {GLFW_KEY_0, KeyCode::Alpha0},      {GLFW_KEY_9, KeyCode::Alpha9},
               {GLFW_KEY_F1, KeyCode::F1},         {GLFW_KEY_F12, KeyCode::F12},
               {GLFW_KEY_SPACE, KeyCode::Space},   {GLFW_KEY_KP_ENTER, KeyCode::Enter},
               {GLFW_KEY_LEFT, KeyCode::LeftArrow}, {GLFW_KEY_RIGHT_SHIFT, KeyCode::Shift},
               {GLFW_KEY_LEFT_CONTROL, KeyCode::Control}, {GLFW_KEY_ESCAPE, KeyCode::Escape},
               {GLFW_KEY_F13, KeyCode::None},      {GLFW_KEY_UNKNOWN, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(KeyFromGlfw(c.glfw), c.key) << c.glfw;
}

// Window coordinates run down from the top left while pixels run up from the bottom left, so y is
// scaled and then taken from the framebuffer height.
TEST(DesktopInput, CursorBecomesBottomLeftFramebufferPixels) {
  // A 360×640 window on a 2× display: 720×1280 pixels.
  EXPECT_EQ(WindowToPixels(0, 0, 360, 640, 720, 1280), Vector2(0, 1280));
  EXPECT_EQ(WindowToPixels(360, 640, 360, 640, 720, 1280), Vector2(720, 0));
  // The scale is 720 / 360 = 2, so x = 90 × 2 = 180 and y = 1280 - 160 × 2 = 960.
  EXPECT_EQ(WindowToPixels(90, 160, 360, 640, 720, 1280), Vector2(180, 960));
  // A minimised window (zero size) does not divide by zero.
  EXPECT_EQ(WindowToPixels(5, 5, 0, 0, 0, 0), Vector2(5, -5));
}

}  // namespace
}  // namespace vc
