/*
 * Turns a mono signal into a stereo tail by running recirculating delay lines at half the sample
 * rate. Process gathers two inputs, hands their average to Tick, and fills the samples between
 * with interpolated output. The lines and the pairing state persist between calls, so one instance
 * serves one continuous stream.
 */
#include "services/synth/ReverbProcessor.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not line up.
constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr int kAllPassTuning[] = {556, 441, 341};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.06f;
}  // namespace

ReverbProcessor::ReverbProcessor(const SynthReverb& s, int sampleRate) {
  const double scale = sampleRate / 2 / 44100.0;
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kCombs; ++i) {
      // Each channel owns a consecutive block of lines. At 44100 Hz the scale is 0.5, so the first
      // left comb holds 558 samples; the minimum keeps the buffer from being empty, which Tick
      // relies on.
      int n = std::max(8, static_cast<int>((kCombTuning[i] + c * kStereoSpread) * scale));
      combs_[static_cast<size_t>(c * kCombs + i)].buffer.assign(static_cast<size_t>(n), 0.0f);
    }
    for (int i = 0; i < kAllPasses; ++i) {
      int n = std::max(4, static_cast<int>((kAllPassTuning[i] + c * kStereoSpread) * scale));
      allPasses_[static_cast<size_t>(c * kAllPasses + i)].buffer.assign(static_cast<size_t>(n), 0.0f);
    }
  }
  feedback_ = 0.7f + 0.28f * std::clamp(s.size, 0.0f, 1.0f);
  damp_ = 0.4f * std::clamp(s.damping, 0.0f, 1.0f);
  // The longest comb decides the tail: -60 dB after this many round trips.
  double trips = std::log(0.001) / std::log(static_cast<double>(feedback_));
  // Independent of the sample rate: size 0 gives feedback 0.7, about 19 trips and 0.65 s.
  tailSeconds_ = static_cast<float>(trips * kCombTuning[kCombs - 1] / 44100.0);
}

void ReverbProcessor::Tick(float in, float& left, float& right) {
  const float input = in * kInputGain;
  float out[2];
  for (int c = 0; c < 2; ++c) {
    float sum = 0;
    for (int i = 0; i < kCombs; ++i) {
      Line& comb = combs_[static_cast<size_t>(c * kCombs + i)];
      float* b = comb.buffer.data();
      const float y = b[comb.index];
      // The low-pass sits inside the feedback path, so high frequencies fade faster with each
      // trip.
      comb.store = y * (1 - damp_) + comb.store * damp_;
      b[comb.index] = input + comb.store * feedback_;
      if (++comb.index == static_cast<int>(comb.buffer.size())) comb.index = 0;
      sum += y;
    }
    for (int i = 0; i < kAllPasses; ++i) {
      Line& ap = allPasses_[static_cast<size_t>(c * kAllPasses + i)];
      float* b = ap.buffer.data();
      const float y = b[ap.index];
      b[ap.index] = sum + y * 0.5f;
      if (++ap.index == static_cast<int>(ap.buffer.size())) ap.index = 0;
      sum = y - sum;
    }
    out[c] = sum;
  }
  left = out[0];
  right = out[1];
}

void ReverbProcessor::Process(float in, float& left, float& right) {
  if (!odd_) {
    pendingIn_ = in;
    // Halfway between the last two half-rate outputs.
    left = 0.5f * (prevL_ + lastL_);
    right = 0.5f * (prevR_ + lastR_);
  } else {
    // After steps A and B, this returns A, the next call their midpoint, and the one after it B.
    prevL_ = lastL_;
    prevR_ = lastR_;
    Tick(0.5f * (pendingIn_ + in), lastL_, lastR_);
    left = prevL_;
    right = prevR_;
  }
  odd_ = !odd_;
}

}  // namespace vc
