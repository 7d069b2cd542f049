// The headless backend: no window, no GL, no audio device. The description's
// scenes are registered and its first scene loaded, then a counted loop runs
// Engine::Frame at the fixed step, asking the description before each frame
// whether to go on; its finish gives the exit status.
#pragma once

#include "engine/AppDescription.h"

namespace vc {

class HeadlessLoop {
 public:
  static int Run(const AppDescription& app);
};

}  // namespace vc
