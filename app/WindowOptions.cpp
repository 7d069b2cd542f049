// The window's options, for the desktop window and the web page alike:
// `[--scene NAME] [--size WxH] [--render-scale S] [--screenshot FILE --frames N]
// [--trace]`. Without --scene the game opens on its menu (on the play scene when
// a mode, level, environment or the bot was asked for).
#include "app/Commands.h"
#include "engine/SceneManager.h"
#include "scenes/Scenes.h"
#include "shell/Controller.h"

#include <cstdio>
#include <cstdlib>

namespace vc {

namespace {

int Usage(const std::string& message) {
  std::fprintf(stderr, "verticora: %s\nusage: verticora [--scene NAME] [--size WxH] [--render-scale S] "
                       "[--screenshot FILE] [--frames N]\n", message.c_str());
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

}  // namespace

void RegisterAppScenes() {
  RegisterAllScenes();
  RegisterBuildScenes();
}

std::optional<int> CheckGlChoice() {
  const char* gl = std::getenv("VERTICORA_GL");
  if (!gl) return std::nullopt;
  const std::string choice = gl;
  if (choice == "es-egl" || choice == "es" || choice == "core") return std::nullopt;
  std::fprintf(stderr, "verticora: VERTICORA_GL=%s is not one of es-egl, es, core\n", gl);
  return 2;
}

std::optional<int> DescribeWindow(const Args& args, AppDescription& app) {
  app.mode = RunMode::Window;
  if (auto status = CheckGlChoice()) return status;
  bool framesGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valued = a == "--scene" || a == "--screenshot" || a == "--frames" || a == "--size" || a == "--render-scale";
    // A flag that takes a value is followed by one (not by the next flag).
    if (valued && (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")))
      return Usage(a + " needs a value");
    if (a == "--scene") {
      app.requestedScene = args[++i];
    } else if (a == "--screenshot") {
      app.screenshot = args[++i];
    } else if (a == "--frames") {
      auto n = ParseInt(args[++i]);
      if (!n || *n < 1) return Usage("--frames needs a whole number of at least 1, got \"" + args[i] + "\"");
      app.frames = *n;
      framesGiven = true;
    } else if (a == "--size") {
      const std::string& s = args[++i];
      const auto x = s.find('x');
      auto w = x == std::string::npos ? std::nullopt : ParseInt(s.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : ParseInt(s.substr(x + 1));
      if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192)
        return Usage("--size needs WIDTHxHEIGHT in pixels, got \"" + s + "\"");
      app.width = *w;
      app.height = *h;
    } else if (a == "--render-scale") {
      const std::string& s = args[++i];
      char* end = nullptr;
      const float v = std::strtof(s.c_str(), &end);
      if (*end != '\0' || !(v >= 0.25f && v <= 1.0f))
        return Usage("--render-scale needs a number from 0.25 to 1, got \"" + s + "\"");
      app.renderScale = v;
    } else if (a == "--trace") {
      app.trace = true;
    } else {
      return Usage("unknown option \"" + a + "\"");
    }
  }
  // Without a screenshot, --frames ends the window's run after that many frames.
  if (framesGiven && app.screenshot.empty()) app.windowFrames = app.frames;
  // Play records into the player's save; a screenshot stays away from it (nothing outside the
  // picture may vary).
  if (app.requestedScene.empty() && PlayRequested()) app.requestedScene = "Gioco";
  app.registerScenes = [shot = !app.screenshot.empty(), scene = app.requestedScene] {
    RegisterAppScenes();
    const bool menu = scene == "Menu" || (scene.empty() && SceneManager::Has("Menu"));
    const bool play = scene == "Gioco" || (scene.empty() && !menu);
    if (play && !shot) StartGameController();
    if (menu) {
      // A picture of the menus shows a new player's game, whatever the save holds.
      if (shot) Controller::salvataggioDisattivato = true;
      StartShell();
    }
  };
  if (app.requestedScene.empty()) app.firstScenes = {"Menu", "Gioco"};
  else app.firstScenes = {app.requestedScene};
  return std::nullopt;
}

}  // namespace vc
