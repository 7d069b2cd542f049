#include "scenes/Scenes.h"

#include "render/demo/RenderDemo.h"
#include "scenes/ScenaGioco.h"
#include "render/ui/UiDemo.h"

namespace vc {

void RegisterAllScenes() {
  // Each scene folder adds its registration call here.
  RenderDemo::Register();
  ScenaGioco::Registra();
  UiDemo::Register();
}

}  // namespace vc
