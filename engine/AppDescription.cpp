/*
 * Registers the scenes, then loads the first candidate that is registered and runs the init hook
 * on it.
 */
#include "engine/AppDescription.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace vc {

bool StartFirstScene(const AppDescription& app, const char* who) {
  if (app.registerScenes) app.registerScenes();
  for (const std::string& s : app.firstScenes) {
    if (!SceneManager::Has(s)) continue;
    // A registered scene that fails to load ends the search; later candidates are not tried.
    if (!SceneManager::Load(s)) break;
    if (app.init) app.init();
    return true;
  }
  const std::string named = app.requestedScene.empty() ? std::string() : " named \"" + app.requestedScene + "\"";
  Debug::LogError(std::string(who) + ": no scene to show" + named);
  return false;
}

}  // namespace vc
