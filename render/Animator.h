// Animator: named parameters (bools, floats, integers and triggers) plus a
// playback speed, read by procedural pose code. There is no state-machine
// asset: a parameter exists once it is set (or declared), and reading an
// unknown one gives false / 0. A trigger stays set until something consumes
// it (ConsumeTrigger) or it is reset — so a trigger fired while nobody
// listens is not lost. A pose driver, when given, runs every frame with the
// frame time scaled by the speed.
#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

enum class AnimatorParameterType : uint8_t { Bool, Float, Int, Trigger };

class Animator : public Component {
 public:
  using PoseDriver = std::function<void(Animator& animator, float scaledDeltaSeconds)>;

  void SetBool(const std::string& name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(std::string_view name) const;
  // True once per SetTrigger: reading clears it.
  bool ConsumeTrigger(std::string_view name);

  bool HasParameter(std::string_view name) const;
  // Declares a parameter with its default (an existing one is left alone).
  void Declare(const std::string& name, AnimatorParameterType type, float defaultValue = 0);
  // Clears every bool to false (and pending triggers), keeping floats and integers.
  void ResetBools();

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Seconds of animation time (scaled by the speed) since the last change of
  // any bool or trigger: pose code uses it to blend into a new pose.
  float TimeInState() const { return stateTime_; }
  // Bumps on every parameter change.
  uint64_t Version() const { return version_; }

  void SetPoseDriver(PoseDriver driver) { driver_ = std::move(driver); }
  void Update() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    float value;  // bools and triggers: 0 or 1
  };
  Parameter* Find(std::string_view name);
  const Parameter* Find(std::string_view name) const;
  Parameter& Get(const std::string& name, AnimatorParameterType type);
  void Set(const std::string& name, AnimatorParameterType type, float value);

  std::vector<Parameter> params_;
  float speed_ = 1;
  float stateTime_ = 0;
  uint64_t version_ = 0;
  PoseDriver driver_;
};

}  // namespace vc
