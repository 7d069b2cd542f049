/*
 * Keeps named parameters in a flat list that is searched by name on each access. The four typed
 * setters all pass through Set, which creates a missing parameter and decides whether the state
 * clock restarts and the version rises. Update moves that clock on and then hands control to the
 * pose driver, which can read the parameters back.
 */
#include "render/Animator.h"

#include "engine/Time.h"

namespace vc {

Animator::Parameter* Animator::Find(std::string_view name) {
  for (Parameter& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
  for (const Parameter& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

Animator::Parameter& Animator::Get(const std::string& name, AnimatorParameterType type) {
  if (Parameter* p = Find(name)) {
    p->type = type;  // the last use defines the kind
    return *p;
  }
  // This may reallocate the list, so the returned reference must not be kept past the next new
  // parameter.
  params_.push_back({name, type, 0});
  return params_.back();
}

void Animator::Set(const std::string& name, AnimatorParameterType type, float value) {
  Parameter& p = Get(name, type);
  const bool discrete = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  // This has to run before the value is written. Setting a true bool to true again leaves the
  // clock running, and floats and integers never restart it.
  if (discrete && p.value != value) stateTime_ = 0;
  if (p.value != value || type == AnimatorParameterType::Trigger) ++version_;
  p.value = value;
}

void Animator::SetBool(const std::string& name, bool v) { Set(name, AnimatorParameterType::Bool, v ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->value != 0;
}
void Animator::SetFloat(const std::string& name, float v) { Set(name, AnimatorParameterType::Float, v); }
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name);
  return p ? p->value : 0;
}
void Animator::SetInteger(const std::string& name, int v) {
  // Integers are held as floats, so they are exact only up to 16,777,216 in magnitude.
  Set(name, AnimatorParameterType::Int, static_cast<float>(v));
}
int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Find(name);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetTrigger(const std::string& name) { Set(name, AnimatorParameterType::Trigger, 1); }
void Animator::ResetTrigger(const std::string& name) {
  if (Parameter* p = Find(name)) p->value = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->type == AnimatorParameterType::Trigger && p->value != 0;
}
bool Animator::ConsumeTrigger(std::string_view name) {
  Parameter* p = Find(name);
  if (!p || p->type != AnimatorParameterType::Trigger || p->value == 0) return false;
  p->value = 0;
  return true;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

void Animator::Declare(const std::string& name, AnimatorParameterType type, float defaultValue) {
  if (Find(name)) return;
  // A trigger starts cleared whatever default is passed, so declaring one cannot fire it.
  params_.push_back({name, type, type == AnimatorParameterType::Trigger ? 0.0f : defaultValue});
}

void Animator::ResetBools() {
  for (Parameter& p : params_)
    if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger) {
      if (p.value != 0) {
        stateTime_ = 0;
        ++version_;
      }
      p.value = 0;
    }
}

void Animator::Update() {
  const float dt = Time::DeltaTime() * speed_;
  // The clock moves first, so the driver sees a time that includes this frame. At speed 0 the
  // driver still runs, with a step of 0.
  stateTime_ += dt;
  if (driver_) driver_(*this, dt);
}

}  // namespace vc
