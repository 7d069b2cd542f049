// NullAudioBackend: the silent backend of headless runs and tests. It keeps
// every voice's state and computes positions from a clock (the engine's
// capped real time by default), so game logic sees sounds start, loop and
// finish exactly as on a device. Voices are unlimited.
#pragma once

#include "engine/AudioBackend.h"

#include <functional>
#include <unordered_map>

namespace vc {

class NullAudioBackend : public AudioBackend {
 public:
  using Clock = std::function<double()>;  // seconds
  explicit NullAudioBackend(Clock clock = {});

  std::string_view Name() const override { return "null"; }
  bool IsAudible() const override { return false; }
  VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params, double offsetSeconds) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Seek(VoiceId voice, double seconds) override;
  void Release(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void SetMasterPaused(bool paused) override;

  float MasterGain() const { return masterGain_; }
  int VoiceCount() const { return static_cast<int>(voices_.size()); }
  // The parameters a voice was last given (tests check fades and pitch).
  VoiceParams Params(VoiceId voice) const;

 private:
  struct Voice {
    AudioClipPtr clip;
    VoiceParams params;
    double anchorPosition = 0;  // clip seconds at anchorClock (unwrapped for loops)
    double anchorClock = 0;     // clock seconds
    bool paused = false;
    bool finished = false;      // a non-looping voice reached its end; sticky
  };
  double Now() const;
  bool Running(const Voice& v) const { return !v.paused && !masterPaused_; }
  double RawPosition(const Voice& v) const;  // unwrapped, unclamped
  void Reanchor(Voice& v);

  Clock clock_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  float masterGain_ = 1;
  bool masterPaused_ = false;
};

}  // namespace vc
