// GLFW key codes to the engine's KeyCode.
#pragma once

#include "engine/KeyCode.h"

namespace vc {

// KeyCode::None for keys the game does not read.
KeyCode KeyFromGlfw(int glfwKey);

}  // namespace vc
