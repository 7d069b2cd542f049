#include "scenes/Scenes.h"

namespace vc {

void RegisterAllScenes() {
  // Each scene folder adds its registration call here.
}

}  // namespace vc
