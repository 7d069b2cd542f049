#include "platform/headless/HeadlessLoop.h"

#include "engine/DurableWriter.h"
#include "engine/Engine.h"
#include "engine/Net.h"

#include <chrono>
#include <thread>

namespace vc {

int HeadlessLoop::Run(const AppDescription& app) {
  // Durable writes (the save) go to a worker thread: the disk's flush never holds a frame up.
  DurableWriter::SetBackground(true);
  int status = 2;
  if (StartFirstScene(app, "Headless")) {
    auto last = std::chrono::steady_clock::now();
    for (long long f = 0; f < app.headlessFrames; ++f) {
      if (app.beforeFrame && !app.beforeFrame(f)) break;
      // With real web requests in flight the frames keep to real time, so a time-out counted
      // on the frame clock is a real one; otherwise they run as fast as they can.
      if (app.online && Net::ActiveCount() > 0) {
        std::this_thread::sleep_until(last + std::chrono::duration<double>(app.dt));
      }
      last = std::chrono::steady_clock::now();
      Engine::Frame(app.dt);
    }
    status = app.finish ? app.finish() : 0;
  }
  DurableWriter::SetBackground(false);  // lands what is still queued
  return status;
}

}  // namespace vc
