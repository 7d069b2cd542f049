// Scenes are builder functions registered by name. Loading a scene destroys
// every root object except those kept across loads, then runs the builder.
// Load() from game code is deferred to the end of the current frame (so no
// component is deleted under its own feet); LoadAsync() reports progress over
// a few frames and activates when allowed.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vc {

class GameObject;

struct SceneLoadOperation {
  float progress = 0;               // 0 … 0.9 while waiting, 1 when done
  bool isDone = false;
  bool allowSceneActivation = true; // false holds the load at 0.9
};

class SceneManager {
 public:
  static void Register(const std::string& name, std::function<void()> builder);
  static bool Has(const std::string& name);
  // Loads at the end of the frame (at once when called outside a frame).
  // Returns false and logs when no such scene is registered.
  static bool Load(const std::string& name);
  static std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
  static const std::string& ActiveSceneName();

  // Keeps an object (its root) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* go);
  static bool IsKept(const GameObject* go);

 private:
  friend class Engine;
  static void ProcessPendingLoad();
  static void LoadNow(const std::string& name);
  static void ResetForTests();
};

}  // namespace vc
