// SynthVoice: renders one note of one layer into a mono buffer, from the
// onset to the end of its release. Pitch, vibrato and the filter's cutoff are
// computed once per control block of 16 samples and the phase increment is
// ramped across the block, so glides are smooth and the per-sample work is
// an oscillator, a filter and an envelope.
#pragma once

#include "services/synth/SynthLayer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class SynthVoice {
 public:
  enum class Wave : uint8_t { Sine, Triangle, Saw, Square, Pulse, Fm, Noise, Pink, Brown };
  enum class FilterType : uint8_t { None, Lowpass, Highpass, Bandpass };

  // Names as written in descriptions; false for an unknown name.
  static bool ParseWave(std::string_view name, Wave& out);
  static bool ParseFilter(std::string_view name, FilterType& out);
  // "A4" = 440 Hz, "C#5", "Eb3"; false when it is not a note name.
  static bool NoteFrequency(std::string_view note, float& hz);
  // Logs (naming the description) the names in `layer` it cannot read.
  static void Check(const SynthLayer& layer, const std::string& description);
  // The layer's own pitch (effects and fixed-pitch instrument layers).
  static float LayerFrequency(const SynthLayer& layer);

  // Frames of a note held for `gateSeconds`, its release included.
  static int64_t Frames(const SynthLayer& layer, float gateSeconds, int sampleRate);
  // Replaces `out` with the note: `frequency` in Hz, `velocity` 0..1.
  static void Render(const SynthLayer& layer, float frequency, float gateSeconds, float velocity, int sampleRate,
                     uint32_t seed, std::vector<float>& out);
};

}  // namespace vc
