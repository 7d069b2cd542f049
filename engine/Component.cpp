/*
 * Drives a component's lifecycle from RefreshLive, which compares whether the component should run
 * with whether it does and acts only on a difference. Routines are started with the component as
 * their owner, which lets the switch-off path stop them all.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"

namespace vc {

Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  bool shouldLive = enabled_ && gameObject_->ActiveInHierarchy() && !IsDestroyed();
  if (shouldLive == live_) return;
  if (shouldLive) {
    if (!awoken_) {
      // Set before the hooks, so a RefreshLive call made from inside Awake cannot run Awake again.
      awoken_ = true;
      EngineAwake();
      if (IsDestroyed()) return;
      Awake();
      // Awake may have disabled or deactivated us.
      if (!(enabled_ && gameObject_->ActiveInHierarchy() && !IsDestroyed())) return;
    }
    live_ = true;
    Engine::RegisterTicks(this);
    OnEnable();
    // OnEnable may have switched the component off again; Start is then queued by the next enable
    // instead.
    if (!started_ && live_) Engine::ScheduleStart(this);
  } else {
    live_ = false;
    Engine::UnregisterTicks(this);
    Engine::Routines().StopAll(this);
    OnDisable();
  }
}

void Component::OnDestroyRequested() { Engine::ScheduleDestroy(this); }

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Routines().Start(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Engine::Routines().Stop(handle); }
void Component::StopAllRoutines() { Engine::Routines().StopAll(this); }

}  // namespace vc
