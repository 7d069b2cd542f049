/*
 * Keeps named object factories in one map and runs them on demand. Registering returns a pointer
 * to a stored record; instantiating calls that record's factory and makes sure the result sits
 * under the requested parent. World placement comes last, because it is worked out against the
 * final parent.
 */
#include "engine/Template.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <map>
#include <memory>

namespace vc {
namespace {
// Built on the first call, so static initialisers in other files can register in whatever order
// they run.
std::map<std::string, std::unique_ptr<Template>>& Registry() {
  static std::map<std::string, std::unique_ptr<Template>> registry;
  return registry;
}
}  // namespace

const Template* Templates::Register(const std::string& name, std::function<GameObject*(Transform*)> build) {
  auto& slot = Registry()[name];
  // Reusing the record keeps pointers handed out earlier valid and gives them the new factory.
  if (!slot) slot = std::make_unique<Template>();
  slot->name = name;
  slot->build = std::move(build);
  return slot.get();
}

const Template* Templates::Find(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Debug::LogWarning("Templates: no template named \"" + name + "\"");
    return nullptr;
  }
  return it->second.get();
}

bool Templates::Has(const std::string& name) {
  auto it = Registry().find(name);
  // An unregistered name keeps its record, so the factory is checked too.
  return it != Registry().end() && it->second->build;
}

void Templates::Unregister(const std::string& name) {
  // The record stays (callers may hold it) but builds nothing, as if never registered.
  if (auto it = Registry().find(name); it != Registry().end()) it->second->build = nullptr;
}

GameObject* InstantiateLocal(const Template* tpl, Transform* parent) {
  if (!tpl || !tpl->build) {
    Debug::LogError("Instantiate: empty template");
    return nullptr;
  }
  GameObject* go = tpl->build(parent);
  // Covers a factory that ignored its argument; false keeps the local pose it set.
  if (go && go->GetTransform()->Parent() != parent) go->GetTransform()->SetParent(parent, false);
  return go;
}

GameObject* Instantiate(const Template* tpl, Transform* parent, const Vector3& position, const Quaternion& rotation) {
  GameObject* go = InstantiateLocal(tpl, parent);
  if (go) {
    go->GetTransform()->SetPosition(position);
    go->GetTransform()->SetRotation(rotation);
  }
  return go;
}

}  // namespace vc
