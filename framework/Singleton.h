// The two singleton bases of the game's components.
//
// SingletonIstanziabile<T>: the first instance to wake becomes the instance and
// is kept across scene loads (its object, or that object's parent when it has
// one); a later instance destroys its own object as it wakes. Asking for the
// instance when there is none looks for one in the scene, and otherwise
// creates a new object named after the type, logging
// "SINGLETON: <type> creato!".
//
// Singleton<T>: the same creation and keeping rules, but asking for a missing
// instance logs "Singleton non trovato! Proseguo comunque." and returns null.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

#include <string>

namespace vc {

namespace detail {
// Shared mechanism: claim the instance slot on wake, or give up the object.
template <typename T>
class SingletonBase : public Component {
 public:
  static bool IsCreato() { return slot_.Get() != nullptr; }

 protected:
  void EngineAwake() override {
    T* self = static_cast<T*>(this);
    T* current = slot_.Get();
    if (current && current != self) {
      // A second copy (e.g. from reloading the scene that authored it) leaves.
      Object::Destroy(GetGameObject());
      return;
    }
    slot_.Reset(self);
    Transform* parent = GetTransform()->Parent();
    SceneManager::DontDestroyOnLoad(parent ? parent->GetGameObject() : GetGameObject());
  }

  static T* FindExisting() {
    if (T* t = slot_.Get()) return t;
    if (T* found = GameObject::FindObjectOfType<T>(true)) {
      slot_.Reset(found);
      return found;
    }
    return nullptr;
  }

  static inline Ref<T> slot_;
};
}  // namespace detail

template <typename T>
class SingletonIstanziabile : public detail::SingletonBase<T> {
 public:
  static T* Instance() {
    if (T* t = detail::SingletonBase<T>::FindExisting()) return t;
    std::string name(TypeName<T>());
    GameObject* go = GameObject::Create(name);
    T* t = go->AddComponent<T>();
    Debug::Log("SINGLETON: " + name + " creato!");
    return t;
  }
};

template <typename T>
class Singleton : public detail::SingletonBase<T> {
 public:
  static T* Instance() {
    if (T* t = detail::SingletonBase<T>::FindExisting()) return t;
    Debug::LogWarning("Singleton non trovato! Proseguo comunque.");
    return nullptr;
  }
};

}  // namespace vc
