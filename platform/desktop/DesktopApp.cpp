// The desktop backend: the headless counted loop when the description asks
// for it, else the window. It opens the window, hands the GL context to the
// renderer, sets up audio and web requests and runs the loop: poll events,
// Engine::Frame with the real frame time (capped by FrameClock, so a stall
// or a dragged window does not make a giant frame), swap. With a screenshot
// asked it draws N frames at a fixed 1/60 s step, writes the last one as a
// PNG and exits.
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DurableWriter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Net.h"
#include "engine/NullAudioBackend.h"
#include "platform/Backend.h"
#include "platform/FrameClock.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/net/CurlNetBackend.h"
#include "platform/services/DesktopPlatformServices.h"
#include "render/ClipEncoder.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"

#include <chrono>
#include <string>

namespace vc {

namespace {

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int RunWindow(const AppDescription& app) {
  const bool shooting = !app.screenshot.empty();

  DesktopWindow window;
  DesktopWindow::Options options;
  options.width = app.width;
  options.height = app.height;
  options.vsync = !shooting;
  if (!window.Open(options)) return 1;
  if (!Renderer::Initialize(&DesktopWindow::GetProcAddress)) return 1;
  Debug::Log("Window: " + window.ContextDescription());
  Renderer::SetRenderScale(app.renderScale);
  Renderer::InstallRenderHook();

  // Screenshots are silent and offline: nothing outside the picture may vary.
  if (shooting) {
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
  } else {
    Audio::SetBackend(OpenALAudioBackend::Create());
    Net::SetBackend(std::make_unique<CurlNetBackend>());
  }

  // The desktop's own services: its locale (LC_ALL, LANG) is the device language of every text.
  Application::SetServices(std::make_unique<DesktopPlatformServices>());
  // Durable writes (the save) go to a worker thread: the disk's flush never holds a frame up.
  DurableWriter::SetBackground(true);
  // Shared clips are encoded on a worker thread: the frame never waits for a GIF.
  ClipEncoder::SetBackground(true);
  if (!StartFirstScene(app, "Window")) {
    DurableWriter::SetBackground(false);
    Renderer::Shutdown();
    return 2;
  }

  int status = 0;
  if (shooting) {
    for (int f = 0; f < app.frames && !window.ShouldClose(); ++f) {
      window.PollEvents();
      Engine::Frame(1.0 / 60.0);
      if (f + 1 < app.frames) window.SwapBuffers();
    }
    status = Screenshot::Capture(app.screenshot) ? 0 : 1;
    if (status == 0) Debug::Log("Screenshot: " + app.screenshot);
  } else {
    FrameClock clock;
    for (long long n = 0; !window.ShouldClose() && !Application::IsQuitting(); ++n) {
      if (app.windowFrames > 0 && n >= app.windowFrames) break;
      window.PollEvents();
      const double dt = clock.Tick(Now());
      Engine::Frame(dt, clock.WallSeconds());
      window.SwapBuffers();
    }
  }
  if (app.finish) {
    const int finished = app.finish();
    if (status == 0) status = finished;
  }
  Engine::SetRenderHook(nullptr);
  Engine::Shutdown();
  DurableWriter::SetBackground(false);  // the last saves land before the process ends
  Renderer::Shutdown();
  window.Close();
  return status;
}

}  // namespace

int RunBackend(const AppDescription& app) {
  if (app.mode == RunMode::Headless) {
    // Offline unless asked: a headless run's outcome must not depend on the network.
    if (app.online) Net::SetBackend(std::make_unique<CurlNetBackend>());
    return HeadlessLoop::Run(app);
  }
  return RunWindow(app);
}

}  // namespace vc
