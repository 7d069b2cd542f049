// GameObject: a named node of the scene with one Transform and its
// components. The engine owns every GameObject; create them with
// GameObject::Create and remove them with Object::Destroy (deferred to the end
// of the frame). Deactivating an object disables the components of its whole
// subtree (OnDisable, routines stopped); reactivating enables them again.
#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vc {

class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform* GetTransform() const { return transform_; }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  template <typename T, typename... A>
  T* AddComponent(A&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Lookups over the loaded scene and the objects kept across loads.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  static GameObject* Find(std::string_view name);  // active objects only

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 protected:
  void OnDestroyRequested() override;

 private:
  friend class Transform;
  friend class Engine;
  friend class Component;
  explicit GameObject(std::string name);
  void AttachComponent(Component* c, uint8_t ticks);
  // Recomputes activeInHierarchy_ from activeSelf_ and the parent's cached flag, then recurses
  // into the children if it changed. The parent's flag must already be up to date.
  void UpdateActiveInHierarchy();
  void OnParentChanged(bool wasRoot);
  void RemoveComponent(Component* c);  // deletes it

  template <typename T>
  static void CollectInChildren(const Transform* t, bool includeInactive, std::vector<T*>& out, bool firstOnly);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // The object's own switch, changed by SetActive and untouched by what happens to its ancestors.
  bool activeSelf_ = true;
  // Cached result of activeSelf_ combined with the same flag of the parent. With activeSelf_ true
  // under an inactive parent it is false, and it turns true again when the parent is reactivated.
  bool activeInHierarchy_ = true;
  // Not owning: it points at the first entry of components_, which Create puts there.
  Transform* transform_ = nullptr;
  // Owns the components in the order they were attached. The Transform stays at the front, and the
  // destructor pops from the back so that the others can still reach it while they are deleted.
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <typename T, typename... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  // The constructor of T runs before AttachComponent sets gameObject_, so it can't use the owner
  // or look up siblings; such work belongs in Awake.
  T* c = new T(std::forward<A>(args)...);
  // Bit mask of the per-frame hooks T overrides: 1 Update, 2 LateUpdate, 4 FixedUpdate. An
  // inherited member keeps the type of the class that declares it, so &T::Update has the Component
  // type only while no class between overrides it. A class with its own Update and FixedUpdate
  // gets 1 | 4 = 5. The hooks must be accessible here and not overloaded, or taking their address
  // fails to compile.
  uint8_t ticks = 0;
  // A class that does not override a per-frame hook is never visited for it.
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) ticks |= 1;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) ticks |= 2;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) ticks |= 4;
  // On an active object this runs Awake before AddComponent returns, so values the caller sets on
  // the returned pointer come too late for Awake.
  AttachComponent(c, ticks);
  return c;
}

template <typename T>
T* GameObject::GetComponent() const {
  // The dynamic_cast also finds interfaces that don't derive from Component, such as Graphic. The
  // first match in attach order wins, whether or not it is enabled.
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T>
void GameObject::CollectInChildren(const Transform* t, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
  GameObject* go = t->GetGameObject();
  // Nothing active is missed by stopping here, because an object below an inactive one is inactive
  // too.
  if (!includeInactive && !go->ActiveInHierarchy()) return;
  for (auto& c : go->components_)
    if (auto* x = dynamic_cast<T*>(c.get())) {
      out.push_back(x);
      if (firstOnly) return;
    }
  for (Transform* child : t->Children()) {
    CollectInChildren(child, includeInactive, out, firstOnly);
    // Relies on `out` being empty when the search starts; with earlier entries in it, a firstOnly
    // search would stop after the first child.
    if (firstOnly && !out.empty()) return;
  }
}

// The search starts at this object itself, parents before children. On an inactive object it gives
// null unless includeInactive is set.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(transform_, includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(transform_, includeInactive, out, false);
  return out;
}

// Starts at this object and climbs to the root without checking activity, so a component on an
// inactive ancestor is found as well.
template <typename T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->Parent())
    if (T* c = t->GetGameObject()->template GetComponent<T>()) return c;
  return nullptr;
}

// Component forwarding.
template <typename T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
// The forwarding calls go through gameObject_, so they work only once the component is attached,
// not in its constructor.
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace vc

#include "engine/Engine.h"

namespace vc {
// Defined after Engine.h is included because the body names Engine::Roots(), which doesn't depend
// on T and must be declared by this point. Roots are searched in list order, each one depth first.
template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : Engine::Roots()) {
    // A root already marked for destruction is skipped together with its whole subtree.
    if (root->IsDestroyed()) continue;
    CollectInChildren(root->transform_, includeInactive, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* root : Engine::Roots())
    if (!root->IsDestroyed()) CollectInChildren(root->transform_, includeInactive, out, false);
  return out;
}
}  // namespace vc
