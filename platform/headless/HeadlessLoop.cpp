#include "platform/headless/HeadlessLoop.h"

#include "engine/DurableWriter.h"
#include "engine/Engine.h"

namespace vc {

int HeadlessLoop::Run(const AppDescription& app) {
  // Durable writes (the save) go to a worker thread: the disk's flush never holds a frame up.
  DurableWriter::SetBackground(true);
  int status = 2;
  if (StartFirstScene(app, "Headless")) {
    for (long long f = 0; f < app.headlessFrames; ++f) {
      if (app.beforeFrame && !app.beforeFrame(f)) break;
      Engine::Frame(app.dt);
    }
    status = app.finish ? app.finish() : 0;
  }
  DurableWriter::SetBackground(false);  // lands what is still queued
  return status;
}

}  // namespace vc
