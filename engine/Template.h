// Templates: named factories that build an object tree. A template stands for
// a prefab-like "template object": instantiating one calls its factory. There
// is no deep copy of live objects; cloning an object means calling the factory
// that built it.
#pragma once

#include "engine/Math.h"

#include <functional>
#include <string>

namespace vc {

class GameObject;
class Transform;

struct Template {
  std::string name;
  std::function<GameObject*(Transform* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class Templates {
 public:
  // Registers (or replaces) a template under a name; returns the stored template.
  static const Template* Register(const std::string& name, std::function<GameObject*(Transform* parent)> build);
  // Null and a log line when there is no such template.
  static const Template* Find(const std::string& name);
  static bool Has(const std::string& name);
  // Takes a template away again (tests that register their own); held pointers stay valid.
  static void Unregister(const std::string& name);
};

// Builds a copy of the template under parent at a world position and rotation.
// Returns null (and logs) for an empty template.
GameObject* Instantiate(const Template* tpl, Transform* parent = nullptr, const Vector3& position = Vector3(0),
                        const Quaternion& rotation = Quaternion(1, 0, 0, 0));
// Keeps the factory's own local pose, only setting the parent.
GameObject* InstantiateLocal(const Template* tpl, Transform* parent = nullptr);

}  // namespace vc
