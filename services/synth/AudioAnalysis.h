// AudioAnalysis: measurements of rendered sound, for the tests, the render
// command and anyone checking levels without ears: peak and RMS level,
// clipped samples, the spectral centroid and the share of energy below a
// frequency (what a phone speaker cannot play), and the jump across a loop's
// seam compared with the jumps inside the loop.
#pragma once

#include "engine/AudioClip.h"

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace vc {

class AudioAnalysis {
 public:
  struct Levels {
    float peak = 0;         // largest |sample|
    float rms = 0;          // root mean square
    int64_t clipped = 0;    // samples at or beyond ±0.999
    float PeakDb() const;   // dBFS
    float RmsDb() const;
  };
  // Over interleaved samples (all channels together).
  static Levels Measure(std::span<const float> samples);

  // One channel of an interleaved buffer.
  static std::vector<float> Channel(std::span<const float> interleaved, int channels, int channel);

  // Average spectrum over Hann windows of 2048 samples, hopping by 1024:
  // centroid in Hz and share of power below `belowHz`.
  struct Spectrum {
    float centroidHz = 0;
    float lowShare = 0;
  };
  static Spectrum Analyse(std::span<const float> mono, int sampleRate, float belowHz = 150);

  // |last → first| step of a loop, divided by the 99.9th percentile of the
  // steps between neighbouring samples inside it (per channel, the worst).
  // Near or below 1: the seam is like any other sample; a click is many times more.
  static float SeamJumpRatio(const AudioClip& clip);
  static float SeamJumpRatio(std::span<const float> interleaved, int channels);

  // In-place radix-2 FFT; the size must be a power of two.
  static void Fft(std::vector<std::complex<float>>& data);

  // Largest step between neighbouring samples of one channel.
  static float MaxStep(std::span<const float> mono);
};

}  // namespace vc
