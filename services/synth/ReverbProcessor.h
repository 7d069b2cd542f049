// ReverbProcessor: a small stereo room after the classic Schroeder design
// (six damped feedback combs in parallel, three all-passes in series per
// channel, the right channel's delays a little longer for width). It runs at
// half the sample rate (a room's tail is dark; what it loses above a quarter
// of the rate is what its damping would take anyway) and interpolates back,
// which halves its cost. Delay lengths scale with the rate, so a description
// sounds the same at any rate.
#pragma once

#include "services/synth/SynthLayer.h"

#include <array>
#include <vector>

namespace vc {

class ReverbProcessor {
 public:
  ReverbProcessor(const SynthReverb& settings, int sampleRate);
  // One mono input sample in, one stereo wet sample out (not yet scaled by the mix).
  void Process(float in, float& left, float& right);
  // Seconds until the tail has fallen by 60 dB.
  float TailSeconds() const { return tailSeconds_; }

 private:
  static constexpr int kCombs = 6;
  static constexpr int kAllPasses = 3;
  struct Line {
    std::vector<float> buffer;
    int index = 0;
    float store = 0;  // combs: the damping low-pass
  };
  void Tick(float in, float& left, float& right);  // one half-rate step

  std::array<Line, kCombs * 2> combs_;
  std::array<Line, kAllPasses * 2> allPasses_;
  float feedback_, damp_;
  float tailSeconds_;
  // Half rate: inputs are paired, outputs interpolated between the last two steps.
  float pendingIn_ = 0;
  bool odd_ = false;
  float prevL_ = 0, prevR_ = 0, lastL_ = 0, lastR_ = 0;
};

}  // namespace vc
