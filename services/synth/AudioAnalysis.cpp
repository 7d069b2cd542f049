/*
 * Measures sound samples: level, spectral balance, and how abruptly the signal steps or loops.
 * Analyse sums the power of overlapping windows passed through Fft, while SeamJumpRatio separates
 * interleaved sound with Channel and judges each channel alone. The functions keep no state
 * between calls, and only Fft changes its input.
 */
#include "services/synth/AudioAnalysis.h"

#include "services/synth/SynthDsp.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace vc {

float AudioAnalysis::Levels::PeakDb() const { return synth::GainToDb(peak); }
float AudioAnalysis::Levels::RmsDb() const { return synth::GainToDb(rms); }

AudioAnalysis::Levels AudioAnalysis::Measure(std::span<const float> samples) {
  Levels l;
  double sum = 0;
  for (float x : samples) {
    float a = std::fabs(x);
    l.peak = std::max(l.peak, a);
    if (a >= 0.999f) ++l.clipped;
    sum += static_cast<double>(x) * x;
  }
  // Skipped for empty input, which would divide by zero.
  if (!samples.empty()) l.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
  return l;
}

std::vector<float> AudioAnalysis::Channel(std::span<const float> interleaved, int channels, int channel) {
  std::vector<float> out;
  if (channels < 1 || channel < 0 || channel >= channels) return out;
  out.reserve(interleaved.size() / static_cast<size_t>(channels));
  // Stereo channel 1 takes samples 1, 3, 5 and so on.
  for (size_t i = static_cast<size_t>(channel); i < interleaved.size(); i += static_cast<size_t>(channels))
    out.push_back(interleaved[i]);
  return out;
}

// Works in place and without scaling; the size must be a power of two.
void AudioAnalysis::Fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  // Puts the elements in bit-reversed order, as the merging passes need. With 8 elements, index 1
  // (001) trades places with 4 (100); the test i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass merges neighbouring transforms of half this length into one, with `z` stepping round
  // the unit circle.
  for (size_t len = 2; len <= n; len <<= 1) {
    const float angle = static_cast<float>(-2 * synth::kPi / static_cast<double>(len));
    const std::complex<float> w(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> z(1);
      for (size_t k = 0; k < len / 2; ++k) {
        auto u = a[i + k], v = a[i + k + len / 2] * z;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        z *= w;
      }
    }
  }
}

AudioAnalysis::Spectrum AudioAnalysis::Analyse(std::span<const float> mono, int sampleRate, float belowHz) {
  constexpr size_t kN = 2048, kHop = 1024;
  std::vector<double> power(kN / 2, 0.0);
  std::vector<std::complex<float>> buf(kN);
  auto window = [&](size_t start) {
    for (size_t i = 0; i < kN; ++i) {
      float w = 0.5f - 0.5f * std::cos(static_cast<float>(2 * synth::kPi * i / (kN - 1)));
      size_t k = start + i;
      buf[i] = {k < mono.size() ? mono[k] * w : 0.0f, 0.0f};
    }
    Fft(buf);
    for (size_t b = 0; b < kN / 2; ++b) power[b] += std::norm(buf[b]);
  };
  // Short input is padded with zeros to one window. Longer input uses whole windows only: 5000
  // samples give starts at 0, 1024 and 2048, and the samples from 4096 on are left out.
  if (mono.size() <= kN) window(0);
  else
    for (size_t s = 0; s + kN <= mono.size(); s += kHop) window(s);
  Spectrum out;
  double total = 0, weighted = 0, low = 0;
  const double binHz = static_cast<double>(sampleRate) / kN;
  // Bin 0 is the constant offset, not a tone, so it is left out. At 48000 Hz a bin is 23.4375 Hz
  // wide.
  for (size_t b = 1; b < kN / 2; ++b) {
    total += power[b];
    weighted += power[b] * b * binHz;
    if (b * binHz < belowHz) low += power[b];
  }
  // Silence has no power to divide by. Both results are ratios, so the number of windows summed
  // cancels out.
  if (total > 0) {
    out.centroidHz = static_cast<float>(weighted / total);
    out.lowShare = static_cast<float>(low / total);
  }
  return out;
}

float AudioAnalysis::MaxStep(std::span<const float> mono) {
  float m = 0;
  for (size_t i = 1; i < mono.size(); ++i) m = std::max(m, std::fabs(mono[i] - mono[i - 1]));
  return m;
}

float AudioAnalysis::SeamJumpRatio(const AudioClip& clip) { return SeamJumpRatio(clip.Data(), clip.Channels()); }

// Compares the jump from last sample to first with a steep but ordinary step in the same channel,
// and returns the worst channel's ratio. Around 1 or below, the seam is no rougher than the sound
// itself.
float AudioAnalysis::SeamJumpRatio(std::span<const float> interleaved, int channels) {
  float worst = 0;
  for (int c = 0; c < channels; ++c) {
    std::vector<float> x = Channel(interleaved, channels, c);
    if (x.size() < 4) continue;
    std::vector<float> steps(x.size() - 1);
    for (size_t i = 1; i < x.size(); ++i) steps[i - 1] = std::fabs(x[i] - x[i - 1]);
    // Picks the step at 99.9 percent, so a few stray clicks don't set the scale: of 10500 steps it
    // takes index 10489, with ten ranked above it. For fewer than 1000 it is the largest.
    size_t k = std::min(steps.size() - 1, static_cast<size_t>(0.999 * static_cast<double>(steps.size())));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    // The floor keeps a constant channel from dividing by zero.
    float typical = std::max(steps[k], 1e-6f);
    worst = std::max(worst, std::fabs(x.front() - x.back()) / typical);
  }
  return worst;
}

}  // namespace vc
