/*
 * Two delay lines share one position and feed each other, so Process must be called exactly once
 * per sample.
 */
#include "services/synth/EchoProcessor.h"

#include <algorithm>
#include <cmath>

namespace vc {

EchoProcessor::EchoProcessor(const SynthEcho& s, float delaySeconds, int sampleRate) {
  size_t n = static_cast<size_t>(std::clamp(delaySeconds, 0.01f, 2.0f) * static_cast<float>(sampleRate));
  left_.assign(std::max<size_t>(n, 1), 0.0f);
  right_.assign(std::max<size_t>(n, 1), 0.0f);
  feedback_ = std::clamp(s.feedback, 0.0f, 0.9f);
  dampLeft_.SetLowpass(s.lowpass, static_cast<float>(sampleRate));
  dampRight_.SetLowpass(s.lowpass, static_cast<float>(sampleRate));
  // Repeats until the feedback has fallen to 0.001: 0.5 needs about 10, so a 0.25 s delay reports
  // about 5.5 s.
  double repeats = feedback_ > 0.001f ? std::log(0.001) / std::log(static_cast<double>(feedback_)) : 1.0;
  tailSeconds_ = static_cast<float>(std::min(8.0, (repeats + 1) * 2 * delaySeconds));
}

void EchoProcessor::Process(float in, float& left, float& right) {
  // Both old samples are read before either slot is overwritten, because each line stores the
  // other's.
  float l = left_[index_];
  float r = right_[index_];
  left_[index_] = in + dampRight_.Lowpass(r) * feedback_;
  right_[index_] = dampLeft_.Lowpass(l) * feedback_;
  if (++index_ == left_.size()) index_ = 0;
  left = l;
  right = r;
}

}  // namespace vc
