// Desktop input mapping: GLFW key codes to the engine's KeyCode, and window
// coordinates to the pixels Input and Screen use.
#pragma once

#include "engine/KeyCode.h"
#include "engine/Math.h"

namespace vc {

// KeyCode::None for keys the game does not read.
KeyCode KeyFromGlfw(int glfwKey);

// GLFW reports the cursor in window units from the top-left; the game wants
// framebuffer pixels from the bottom-left (a HiDPI window has more pixels
// than units).
Vector2 WindowToPixels(double x, double y, int windowWidth, int windowHeight, int framebufferWidth,
                       int framebufferHeight);

}  // namespace vc
