// Component: a behaviour attached to a GameObject. The engine calls the
// lifecycle hooks in this order: Awake (once, when the object is first active),
// OnEnable (each time it becomes active and enabled), Start (once, before its
// first Update), then Update / LateUpdate / FixedUpdate every frame while
// active and enabled, OnDisable, and OnDestroy (once, when it is deleted).
// Per-frame hooks are opt-in: a component whose class does not override
// Update, LateUpdate or FixedUpdate is never visited by the frame loop.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace vc {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  const std::string& Name() const;

  // Behaviours can be switched off without deactivating their object.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  // Lifecycle hooks (public so the frame loop can tell which ones a class overrides).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics trigger contacts (sent to every component of both objects).
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}

  // Timed routines, stopped when this component is disabled, deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;

 protected:
  Component() = default;
  // Runs before Awake; a base may destroy the component here (then Awake is skipped).
  virtual void EngineAwake() {}
  void OnDestroyRequested() override;

 private:
  friend class GameObject;
  friend class Engine;

  // Which per-frame lists this class wants (set by GameObject::AddComponent<T>).
  enum TickFlags : uint8_t { kTickUpdate = 1, kTickLate = 2, kTickFixed = 4 };
  void RefreshLive();  // joins or leaves the frame loop to match enabled && active

  GameObject* gameObject_ = nullptr;
  uint8_t ticks_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyedCalled_ = false;
};

}  // namespace vc
