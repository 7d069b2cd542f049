#include "platform/headless/HeadlessLoop.h"

#include "engine/Engine.h"

namespace vc {

int HeadlessLoop::Run(const AppDescription& app) {
  if (!StartFirstScene(app, "Headless")) return 2;
  for (long long f = 0; f < app.headlessFrames; ++f) {
    if (app.beforeFrame && !app.beforeFrame(f)) break;
    Engine::Frame(app.dt);
  }
  return app.finish ? app.finish() : 0;
}

}  // namespace vc
