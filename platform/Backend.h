// The backend that runs the application: it owns main()'s loop. The build
// picks one (platform/CMakeLists.txt): the desktop's (a GLFW window, or the
// headless counted loop when the description asks for it) or the web's (the
// browser's animation frames). It returns the process exit status; on the web
// it returns at once and the page keeps running.
#pragma once

#include "engine/AppDescription.h"

namespace vc {

int RunBackend(const AppDescription& app);

}  // namespace vc
