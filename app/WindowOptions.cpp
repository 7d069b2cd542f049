// The window's options, for the desktop window and the web page alike:
// `[--scene NAME] [--size WxH] [--render-scale S] [--screenshot FILE --frames N]
// [--trace]`. Without --scene the game opens on its menu, else its play scene.
#include "app/Commands.h"
#include "engine/SceneManager.h"
#include "scenes/Scenes.h"

#include <cstdio>

namespace vc {

namespace {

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

}  // namespace

void RegisterAppScenes() {
  RegisterAllScenes();
  RegisterBuildScenes();
}

std::optional<int> DescribeWindow(const Args& args, AppDescription& app) {
  app.mode = RunMode::Window;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--scene" && more) {
      app.requestedScene = args[++i];
    } else if (a == "--screenshot" && more) {
      app.screenshot = args[++i];
    } else if (a == "--frames" && more) {
      auto n = ParseInt(args[++i]);
      if (!n || *n < 1) return Usage("--frames needs a whole number of at least 1, got \"" + args[i] + "\"");
      app.frames = *n;
    } else if (a == "--size" && more) {
      const std::string& s = args[++i];
      const auto x = s.find('x');
      auto w = x == std::string::npos ? std::nullopt : ParseInt(s.substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : ParseInt(s.substr(x + 1));
      if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192)
        return Usage("--size needs WIDTHxHEIGHT in pixels, got \"" + s + "\"");
      app.width = *w;
      app.height = *h;
    } else if (a == "--render-scale" && more) {
      try {
        app.renderScale = std::stof(args[++i]);
      } catch (...) {
        return Usage("--render-scale needs a number, got \"" + args[i] + "\"");
      }
    } else if (a == "--trace") {
      app.trace = true;
    } else {
      return Usage("unknown option \"" + a + "\"");
    }
  }
  // Play records into the player's save; a screenshot stays away from it (nothing outside the
  // picture may vary).
  app.registerScenes = [shot = !app.screenshot.empty(), scene = app.requestedScene] {
    RegisterAppScenes();
    const bool play = scene == "Gioco" || (scene.empty() && !SceneManager::Has("Menu"));
    if (play && !shot) StartGameController();
  };
  if (app.requestedScene.empty()) app.firstScenes = {"Menu", "Gioco"};
  else app.firstScenes = {app.requestedScene};
  return std::nullopt;
}

}  // namespace vc
