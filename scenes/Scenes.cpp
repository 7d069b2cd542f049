#include "scenes/Scenes.h"

#include "render/demo/RenderDemo.h"

namespace vc {

void RegisterAllScenes() {
  // Each scene folder adds its registration call here.
  RenderDemo::Register();
}

}  // namespace vc
