// EchoProcessor: a ping-pong delay. The input enters the left line; each
// repeat crosses to the other side, quieter by the feedback and darker by a
// one-pole low-pass, so echoes bounce between the speakers and fade.
#pragma once

#include "services/synth/SynthDsp.h"
#include "services/synth/SynthLayer.h"

#include <vector>

namespace vc {

class EchoProcessor {
 public:
  // `delaySeconds` is the time between repeats.
  EchoProcessor(const SynthEcho& settings, float delaySeconds, int sampleRate);
  void Process(float in, float& left, float& right);
  float TailSeconds() const { return tailSeconds_; }

 private:
  std::vector<float> left_, right_;
  size_t index_ = 0;
  float feedback_;
  synth::OnePole dampLeft_, dampRight_;
  float tailSeconds_;
};

}  // namespace vc
