// The synthesiser's small building blocks, inlined into the per-sample loops:
// a seeded noise source, PolyBLEP band-limiting for the saw and square edges
// (bright waves that do not alias into hiss at high notes), and a
// state-variable filter in its trapezoidal (zero-delay feedback) form, which
// stays stable while its cutoff sweeps.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vc::synth {

inline constexpr double kPi = 3.14159265358979323846;

// xorshift32: the same seed gives the same noise on every platform.
struct Noise {
  uint32_t state = 0x9E3779B9u;
  explicit Noise(uint32_t seed = 1) : state(seed ? seed * 0x9E3779B9u + 0x7F4A7C15u : 0x9E3779B9u) {
    if (!state) state = 1;
  }
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  float White() { return static_cast<float>(Next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }  // [-1, 1)
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }           // [0, 1)
};

// Pink noise by Paul Kellet's economy filter (within 0.5 dB of 1/f above 50 Hz at 44.1 kHz).
struct PinkFilter {
  float b0 = 0, b1 = 0, b2 = 0;
  float Process(float white) {
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return (b0 + b1 + b2 + white * 0.1848f) * 0.22f;
  }
};

// Brown (red) noise: leaky integration of white noise.
struct BrownFilter {
  float y = 0;
  float Process(float white) {
    y = (y + 0.02f * white) * 0.995f;
    return y * 3.5f;
  }
};

// The residual that removes the aliasing of a unit step at phase 0 of a
// wave with phase increment `dt` (both in cycles).
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

inline float Saw(float phase, float dt) { return 2.0f * phase - 1.0f - PolyBlep(phase, dt); }

inline float Pulse(float phase, float dt, float width) {
  float v = phase < width ? 1.0f : -1.0f;
  v += PolyBlep(phase, dt);
  float shifted = phase + 1.0f - width;
  if (shifted >= 1.0f) shifted -= 1.0f;
  v -= PolyBlep(shifted, dt);
  return v;
}

inline float Triangle(float phase) { return 4.0f * std::fabs(phase - 0.5f) - 1.0f; }

// sin(2π·phase) from a table with linear interpolation (error below 1e-5):
// a sine per sample per voice is the synthesiser's most frequent call.
struct SineTable {
  static constexpr int kSize = 4096;
  float v[kSize + 1];
  SineTable() {
    for (int i = 0; i <= kSize; ++i) v[i] = static_cast<float>(std::sin(2 * kPi * i / kSize));
  }
};
inline float Sine(float phase) {
  static const SineTable table;
  phase -= std::floor(phase);
  float x = phase * SineTable::kSize;
  int i = static_cast<int>(x);
  if (i >= SineTable::kSize) i = SineTable::kSize - 1;
  float f = x - static_cast<float>(i);
  return table.v[i] + (table.v[i + 1] - table.v[i]) * f;
}

// Trapezoidal state-variable filter (low, band and high outputs at once).
struct Svf {
  float a1 = 0, a2 = 0, a3 = 0, k = 1.414f;
  float ic1 = 0, ic2 = 0;

  void Set(float cutoffHz, float q, float sampleRate) {
    float fc = std::clamp(cutoffHz, 16.0f, sampleRate * 0.45f);
    float g = static_cast<float>(std::tan(kPi * fc / sampleRate));
    k = 1.0f / std::max(q, 0.3f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low, band, high through the references.
  void Process(float v0, float& low, float& band, float& high) {
    float v3 = v0 - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    low = v2;
    band = v1;
    high = v0 - k * v1 - v2;
  }
};

// One-pole low-pass (feedback damping) and DC-blocking high-pass.
struct OnePole {
  float a = 0, y = 0;
  void SetLowpass(float cutoffHz, float sampleRate) {
    a = static_cast<float>(std::exp(-2.0 * kPi * std::clamp(cutoffHz, 10.0f, sampleRate * 0.49f) / sampleRate));
  }
  float Lowpass(float x) { return y = x + a * (y - x); }
};

inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float GainToDb(float gain) { return gain > 0 ? 20.0f * std::log10(gain) : -200.0f; }

}  // namespace vc::synth
