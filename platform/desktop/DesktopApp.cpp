// The desktop backend's entry: `verticora [--scene NAME] [--size WxH]
// [--render-scale S] [--screenshot FILE --frames N]`. It opens the window,
// hands the GL context to the renderer, sets up audio and web requests and
// runs the loop: poll events, Engine::Frame with the real frame time (capped
// by FrameClock, so a stall or a dragged window does not make a giant frame),
// swap. With --screenshot it draws N frames at a fixed 1/60 s step, writes
// the last one as a PNG and exits.
#include "app/Commands.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DurableWriter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Net.h"
#include "engine/NullAudioBackend.h"
#include "engine/SceneManager.h"
#include "platform/FrameClock.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/net/CurlNetBackend.h"
#include "platform/services/DesktopPlatformServices.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"
#include "scenes/Scenes.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace vc {

namespace {

struct WindowArgs {
  std::string scene;
  std::string screenshot;
  int frames = 3;
  int width = 720, height = 1280;
  float renderScale = 1;
};

int Usage(const std::string& message) {
  std::fprintf(stderr, "verticora: %s\nusage: verticora [--scene NAME] [--size WxH] [--render-scale S] "
                       "[--screenshot FILE --frames N]\n", message.c_str());
  return 2;
}

std::optional<int> ParseInt(const std::string& s) {
  try {
    size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used != s.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// Returns an exit status on bad usage.
std::optional<int> Parse(const Args& args, WindowArgs& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--scene" && more) {
      out.scene = args[++i];
    } else if (a == "--screenshot" && more) {
      out.screenshot = args[++i];
    } else if (a == "--frames" && more) {
      auto n = ParseInt(args[++i]);
      if (!n || *n < 1) return Usage("--frames needs a whole number of at least 1, got \"" + args[i] + "\"");
      out.frames = *n;
    } else if (a == "--size" && more) {
      const std::string& s = args[++i];
      const auto x = s.find('x');
      auto w = x == std::string::npos ? std::nullopt : ParseInt(s.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : ParseInt(s.substr(x + 1));
      if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192)
        return Usage("--size needs WIDTHxHEIGHT in pixels, got \"" + s + "\"");
      out.width = *w;
      out.height = *h;
    } else if (a == "--render-scale" && more) {
      try {
        out.renderScale = std::stof(args[++i]);
      } catch (...) {
        return Usage("--render-scale needs a number, got \"" + args[i] + "\"");
      }
    } else {
      return Usage("unknown option \"" + a + "\"");
    }
  }
  return std::nullopt;
}

std::string FirstScene(const std::string& wanted) {
  if (!wanted.empty()) return wanted;
  for (const char* s : {"Menu", "Gioco", "RenderDemo"})
    if (SceneManager::Has(s)) return s;
  return {};
}

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int RunWindow(const Args& args) {
  WindowArgs wa;
  if (auto status = Parse(args, wa)) return *status;
  const bool shooting = !wa.screenshot.empty();

  DesktopWindow window;
  DesktopWindow::Options options;
  options.width = wa.width;
  options.height = wa.height;
  options.vsync = !shooting;
  if (!window.Open(options)) return 1;
  if (!Renderer::Initialize(&DesktopWindow::GetProcAddress)) return 1;
  Debug::Log("Window: " + window.ContextDescription());
  Renderer::SetRenderScale(wa.renderScale);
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
  RegisterAllScenes();
  const std::string scene = FirstScene(wa.scene);
  // Play records into the player's save; a screenshot stays away from it (nothing outside the picture may vary).
  if (scene == "Gioco" && !shooting) {
    DurableWriter::SetBackground(true);
    StartGameController();
  }
  if (scene.empty() || !SceneManager::Load(scene)) {
    Debug::LogError("Window: no scene to show" + (wa.scene.empty() ? std::string() : " named \"" + wa.scene + "\""));
    Renderer::Shutdown();
    return 2;
  }

  int status = 0;
  if (shooting) {
    for (int f = 0; f < wa.frames && !window.ShouldClose(); ++f) {
      window.PollEvents();
      Engine::Frame(1.0 / 60.0);
      if (f + 1 < wa.frames) window.SwapBuffers();
    }
    status = Screenshot::Capture(wa.screenshot) ? 0 : 1;
    if (status == 0) Debug::Log("Screenshot: " + wa.screenshot);
  } else {
    FrameClock clock;
    while (!window.ShouldClose() && !Application::IsQuitting()) {
      window.PollEvents();
      Engine::Frame(clock.Tick(Now()));
      window.SwapBuffers();
    }
  }
  Engine::SetRenderHook(nullptr);
  Engine::Shutdown();
  DurableWriter::SetBackground(false);  // the last saves land before the process ends
  Renderer::Shutdown();
  window.Close();
  return status;
}

}  // namespace vc
