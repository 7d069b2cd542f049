// What the application asks of the backend that runs it: the scenes to
// register, the scene to show first, how to run (a window or page, or the
// headless counted loop) and the options of that run. app/ builds one from
// the command line and hands it to the backend, which owns the loop; the
// backend knows no scene or game type, only this record.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vc {

enum class RunMode {
  Window,    // the desktop window, or the browser page driven by its animation frames
  Headless,  // no window and no GL: a counted loop at a fixed step
};

struct AppDescription {
  RunMode mode = RunMode::Window;

  // Registers every scene and template; run once the backend's services stand.
  std::function<void()> registerScenes;
  // The first of these that is registered is loaded; none registered ends the run (status 2).
  std::vector<std::string> firstScenes;
  // The scene the command line asked for, by name, for the failure message (empty: none asked).
  std::string requestedScene;
  // Run after the first scene is loaded, before the first frame.
  std::function<void()> init;

  // Window and page.
  int width = 720, height = 1280;  // pixels (the page uses its canvas instead)
  float renderScale = 1;
  std::string screenshot;  // non-empty: draw `frames` frames at 1/60 s, write the last as this PNG, exit
  int frames = 3;
  int windowFrames = 0;  // without a screenshot: end the window after this many frames (0: when closed)
  bool trace = false;  // console lines for the browser tests (the page only)

  // Headless.
  long long headlessFrames = 600;
  double dt = 1.0 / 60.0;
  // Real web requests (the desktop's libcurl) instead of the offline stand-in; while one is in
  // flight the headless frames keep to real time.
  bool online = false;
  // Called before each frame with its index; false ends the loop.
  std::function<bool(long long frame)> beforeFrame;
  // After the loop (headless) or when the window closes: the exit status.
  std::function<int()> finish;
};

// Registers the description's scenes and loads its first one; false (logged, prefixed by `who`)
// when none of them is registered.
bool StartFirstScene(const AppDescription& app, const char* who);

}  // namespace vc
