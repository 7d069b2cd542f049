/*
 * Switches scenes by destroying the current root objects and running a registered builder. Inside
 * a frame a request is only noted in the shared state, and ProcessPendingLoad later passes it to
 * LoadNow; outside a frame Load goes there directly. There is one pending slot, so a later request
 * replaces an earlier one.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <map>
#include <vector>

namespace vc {
namespace {
struct SceneState {
  std::map<std::string, std::function<void()>> builders;
  std::string active;
  std::string pending;
  std::shared_ptr<SceneLoadOperation> pendingOp;
  int asyncFrames = 0;
  std::vector<Ref<GameObject>> kept;
};
SceneState& S() {
  static SceneState s;
  return s;
}
}  // namespace

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
  S().builders[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) { return S().builders.count(name) > 0; }

bool SceneManager::Load(const std::string& name) {
  if (!Has(name)) {
    Debug::LogError("SceneManager: no scene named \"" + name + "\"");
    return false;
  }
  if (!Engine::InFrame()) {
    LoadNow(name);
    return true;
  }
  S().pending = name;
  // Without an operation, ProcessPendingLoad skips the progress steps and loads on its next call.
  S().pendingOp = nullptr;
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  if (!Has(name)) {
    Debug::LogError("SceneManager: no scene named \"" + name + "\"");
    // Reported as finished, so a caller polling isDone does not wait forever for a scene that
    // cannot load.
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  S().pending = name;
  S().pendingOp = op;
  S().asyncFrames = 0;
  return op;
}

void SceneManager::ProcessPendingLoad() {
  auto& s = S();
  if (s.pending.empty()) return;
  if (s.pendingOp) {
    // A few frames of visible progress, then wait for activation.
    ++s.asyncFrames;
    // Progress reads 0.3, 0.6, 0.9 over three calls. The third may already activate; otherwise it
    // stays at 0.9 until activation is allowed.
    s.pendingOp->progress = std::min(0.9f, 0.3f * static_cast<float>(s.asyncFrames));
    if (s.pendingOp->progress < 0.9f || !s.pendingOp->allowSceneActivation) return;
  }
  // The request leaves the shared state before LoadNow, so a load requested by the builder is not
  // wiped afterwards.
  std::string name = std::move(s.pending);
  s.pending.clear();
  auto op = std::move(s.pendingOp);
  LoadNow(name);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

void SceneManager::LoadNow(const std::string& name) {
  auto& s = S();
  std::erase_if(s.kept, [](const Ref<GameObject>& r) { return !r.Get(); });
  // Collected first, so that destroying objects cannot disturb the walk over the roots.
  std::vector<GameObject*> doomed;
  for (GameObject* root : Engine::Roots())
    if (!IsKept(root)) doomed.push_back(root);
  for (GameObject* g : doomed) Engine::DestroyImmediate(g);
  // Set before the builder runs, so the builder already sees its own scene as active.
  s.active = name;
  auto it = s.builders.find(name);
  if (it != s.builders.end()) it->second();
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }

void SceneManager::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  GameObject* root = go->GetTransform()->Root()->GetGameObject();
  if (!IsKept(root)) S().kept.emplace_back(root);
}

bool SceneManager::IsKept(const GameObject* go) {
  if (!go) return false;
  for (auto& r : S().kept)
    if (r.Get() == go) return true;
  return false;
}

// Registered builders stay; only the active, pending and kept state is dropped.
void SceneManager::ResetForTests() {
  auto& s = S();
  s.active.clear();
  s.pending.clear();
  s.pendingOp = nullptr;
  s.kept.clear();
}

}  // namespace vc
