// The web backend: the page's canvas, WebGL2, input, audio, net and
// storage are set up, the stored files are loaded from IndexedDB, and then
// the browser's animation frame drives Engine::Frame. A tab in the
// background gets no animation frames; when it comes back the first frame
// is given one ordinary frame time, not the minutes it was away, and sound
// is paused meanwhile.
//
// The description's trace flag (the page's ?trace, see web/shell.html) adds
// console lines for touches that reach the input state and a launch counter
// kept in storage; the browser test reads them.
//
// The page can read the game's state: Module.vcState() returns the run report
// (the climb section: outcome, mode, hand heights, combo, …) as JSON text, and
// Module.vcFrames() the number of frames the engine has run. They only read;
// the browser test plays by touch and watches them.
//
// The page's loading screen stays up until the game's first frame is on
// screen: it is told (Module.vcStarted) at the start of the animation frame
// after the first one, and Module.vcFirstFrameMs keeps that moment
// (milliseconds since navigation). The steps of a start leave marks on the
// page's performance timeline ("vc:main", "vc:gl", "vc:audio", "vc:storage",
// "vc:scene", "vc:first-frame") for the start-up profile to read.
//
// The stored files' folder is opened first: IndexedDB answers later, and the
// GL context and the audio device are made meanwhile.
#include "engine/Adverts.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/GameServices.h"
#include "engine/Log.h"
#include "engine/Net.h"
#include "engine/PersistentSettings.h"
#include "engine/WebRequest.h"
#include "engine/Resources.h"
#include "engine/RunReport.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/Backend.h"
#include "platform/FrameClock.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/net/FetchNetBackend.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalGameServices.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebConsole.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPlatformServices.h"
#include "platform/web/WebSettings.h"
#include "platform/web/WebStorage.h"
#include "render/Renderer.h"
#include "render/gl/GlApi.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace vc {

// Read by Module.vcState(); the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vc_stato_partita() {
  static std::string testo;
  Json report = Json::object();
  RunReport::Fill(report);
  testo = report.dump();
  return testo.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int vc_frame_count() { return static_cast<int>(Time::FrameCount()); }

namespace {
struct WebAppState {
  AppDescription app;
  bool trace = false;
  bool ready = false;    // the canvas, GL, audio and input are set up
  bool mounted = false;  // the stored files are loaded
  bool started = false;
  bool shown = false;  // the first frame is on screen and the loading screen told
  FrameClock clock;
  double nextDue = 0;  // seconds: the earliest time of the next frame under a frame-rate target
};
WebAppState g;

void Mark(const char* name) {
  EM_ASM({ if (performance.mark) performance.mark(UTF8ToString($0)); }, name);
}

void CountLaunch() {
  std::string path = FileSystem::Join(FileSystem::DataPath(), "web-launches.txt");
  int launches = 0;
  if (FileSystem::FileExists(path)) {
    if (auto text = FileSystem::ReadText(path)) launches = std::atoi(text->c_str());
  }
  ++launches;
  FileSystem::WriteText(path, std::to_string(launches));
  std::printf("STORAGE: launch %d persistent=%d\n", launches, WebStorage::Persistent() ? 1 : 0);
}

// Trace mode: one request that exists and one that does not, through the
// page's own fetch backend, so the browser test sees web requests work.
void TraceRequests() {
  for (const char* path : {"manifest.webmanifest", "no-such-file.txt"}) {
    WebRequest::Get(path, 10, [path](WebRequest& r) {
      std::printf("NET: GET %s result=%d code=%ld bytes=%zu error=%s\n", path, static_cast<int>(r.Result()),
                  r.ResponseCode(), r.Text().size(), r.Error().c_str());
    });
  }
}

void StartGame() {
  Mark("vc:storage");
  if (g.trace) CountLaunch();
  // The services that keep files need the data folder, which is ready now.
  GameServices::Install(std::make_unique<LocalGameServices>());
  Adverts::Install(std::make_unique<LocalAdverts>());
  Analytics::Install(std::make_unique<LocalAnalytics>());
  if (!StartFirstScene(g.app, "Web")) {
    EM_ASM({ if (Module.vcFailed) Module.vcFailed('The game has no scene to show.'); });
    return;
  }
  g.started = true;
  Mark("vc:scene");
  std::printf("VERTICORA: started scene=%s canvas=%dx%d audio=%s net=%s\n", SceneManager::ActiveSceneName().c_str(),
              WebCanvas::Width(), WebCanvas::Height(), std::string(Audio::Backend().Name()).c_str(),
              std::string(Net::Backend().Name()).c_str());
  if (g.trace) TraceRequests();
  EM_ASM({
    Module.vcState = function() { return UTF8ToString(Module['_vc_stato_partita']()); };
    Module.vcFrames = function() { return Module['_vc_frame_count'](); };
  });
}

// Called at the start of the animation frame after the game's first: that
// frame has been composited, so the page may drop its loading screen.
void ShowFirstFrame() {
  g.shown = true;
  Mark("vc:first-frame");
  std::printf("VERTICORA: first frame shown\n");
  EM_ASM({
    Module.vcFirstFrameMs = performance.now();
    if (Module.vcStarted) Module.vcStarted();
  });
}

// True when this animation frame should be skipped to stay under the game's
// frame-rate target (a skipped frame leaves the last picture on screen).
bool SkipForTarget(double now) {
  const int target = Application::TargetFrameRate();
  if (target <= 0) return false;
  const double interval = 1.0 / target;
  if (now < g.nextDue - 0.002) return true;  // 2 ms slack for the display's own jitter
  g.nextDue = std::max(g.nextDue + interval, now);
  return false;
}

void Frame() {
  const double now = emscripten_get_now() / 1000.0;
  if (g.started && SkipForTarget(now)) return;
  double dt = g.clock.Tick(now);
  WebCanvas::UpdateSize();
  if (!g.started) {
    gl::fn.ClearColor(0.08f, 0.09f, 0.16f, 1);
    gl::fn.Clear(GL_COLOR_BUFFER_BIT);
    return;
  }
  if (!g.shown && Time::FrameCount() > 0) ShowFirstFrame();
  Engine::Frame(dt, g.clock.WallSeconds());
  WebInput::TraceFrame();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  bool hidden = e->hidden != 0;
  AudioListener::SetPaused(hidden);
  Application::NotifyHidden(hidden);  // the game pauses (its pause card) while the page is away
  if (!hidden) {
    g.clock.Resume();
    g.nextDue = 0;
  }
  return EM_FALSE;
}
}  // namespace

int RunBackend(const AppDescription& app) {
  if (app.mode != RunMode::Window) {
    Debug::LogError("Web: the page runs only in its window");
    return 2;
  }
  Mark("vc:main");
  g.app = app;
  g.trace = app.trace;
  WebConsole::Install(g.trace);  // ?trace: the internals' lines on the console too
  WebInput::SetTrace(g.trace);
  Resources::SetContentDir("/content");
  // A folder that cannot be opened answers at once: the game then starts below, once set up.
  WebStorage::Mount([] {
    g.mounted = true;
    if (g.ready) StartGame();
  });
  if (!WebCanvas::CreateContext("#canvas") || !Renderer::Initialize(&WebCanvas::GetProcAddress)) {
    EM_ASM({ if (Module.vcFailed) Module.vcFailed('WebGL2 is not available in this browser.'); });
    return 1;
  }
  Mark("vc:gl");
  Debug::Log("WebGL: " + WebCanvas::GlRendererName());
  Renderer::InstallRenderHook();
  WebInput::Install("#canvas");
  Application::SetServices(std::make_unique<WebPlatformServices>());
  Audio::SetBackend(OpenALAudioBackend::Create());
  Mark("vc:audio");
  Net::SetBackend(std::make_unique<FetchNetBackend>());
  PersistentSettings::SetBackend(std::make_unique<WebSettings>());
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  g.ready = true;
  if (g.mounted) StartGame();
  // Driven by requestAnimationFrame; main returns and the page keeps running.
  emscripten_set_main_loop(Frame, 0, EM_FALSE);
  return 0;
}

}  // namespace vc
