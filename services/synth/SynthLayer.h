// SynthLayer: one oscillator of a synthesised sound, as it is written in the
// sound and music descriptions (content/Resources/Suoni, Musiche). A layer is
// an oscillator (band-limited sine, triangle, saw, square or pulse, an FM
// pair, or white, pink or brown noise) shaped by an ADSR envelope, a pitch
// glide, optional semitone steps, vibrato and tremolo, then a state-variable
// filter with a cutoff sweep and a soft drive. In an effect a layer carries
// its own start, length and pitch; in a music instrument the note supplies
// pitch and length and the layer follows it (unless `fixedPitch`, drums).
#pragma once

#include "engine/Json.h"

#include <string>
#include <vector>

namespace vc {

struct SynthEnvelope {
  float attack = 0.005f;  // seconds to full level (at least 0.5 ms: no click at the onset)
  float decay = 0.1f;     // seconds from full to sustain
  float sustain = 0.7f;   // level 0..1 held while the gate is open
  float release = 0.08f;  // seconds to silence after the gate closes
};
VC_RECORD(SynthEnvelope, attack, decay, sustain, release)

struct SynthFilter {
  std::string type = "none";  // "lowpass", "highpass", "bandpass" or "none"
  float cutoff = 8000;        // Hz at the start of the note
  float cutoffEnd = 0;        // Hz reached after `time` (exponential sweep); 0 keeps `cutoff`
  float time = 0.2f;          // seconds of the sweep
  float resonance = 0.707f;   // Q
  float keyTrack = 0;         // 0..1: the cutoff follows the note (1: in proportion to its frequency)
};
VC_RECORD(SynthFilter, type, cutoff, cutoffEnd, time, resonance, keyTrack)

struct SynthLayer {
  std::string wave = "sine";  // sine, triangle, saw, square, pulse, fm, noise, pink, brown
  float gain = 1;             // linear
  // Pitch of an effect layer (and of a fixed-pitch instrument layer): `note`
  // ("A5", "C#4") when given, else `frequency`.
  std::string note;
  float frequency = 440;  // Hz
  bool fixedPitch = false;
  float transpose = 0;    // semitones
  float detune = 0;       // cents
  int unison = 1;         // voices, spread evenly over `spread` cents
  float spread = 0;       // cents
  float pulseWidth = 0.5f;  // 0..1, pulse wave
  // Glide from `pitchFrom` to `pitchTo` semitones over `pitchTime` seconds
  // ("exp": fast then settling, "linear").
  float pitchFrom = 0;
  float pitchTo = 0;
  float pitchTime = 0;
  std::string pitchCurve = "exp";
  // Semitone steps every `stepTime` seconds; with `retrigger` each step is a note of its own.
  std::vector<float> steps;
  float stepTime = 0;
  bool retrigger = false;
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  float vibratoDelay = 0;  // seconds before vibrato starts
  float tremoloRate = 0;   // Hz
  float tremoloDepth = 0;  // 0..1
  float fmRatio = 2;       // modulator / carrier frequency ("fm" wave)
  float fmIndex = 0;       // modulation index at the onset
  float fmIndexEnd = -1;   // index after `fmTime` (negative: stays at fmIndex)
  float fmTime = 0.3f;     // seconds
  float drive = 0;         // soft saturation amount (0: clean)
  float start = 0;         // seconds from the effect's start
  float duration = 0.2f;   // seconds the gate stays open (effects)
  float pan = 0;           // -1 left … 1 right (music)
  SynthEnvelope envelope;
  SynthFilter filter;
};
VC_RECORD(SynthLayer, wave, gain, note, frequency, fixedPitch, transpose, detune, unison, spread, pulseWidth, pitchFrom,
          pitchTo, pitchTime, pitchCurve, steps, stepTime, retrigger, vibratoRate, vibratoDepth, vibratoDelay,
          tremoloRate, tremoloDepth, fmRatio, fmIndex, fmIndexEnd, fmTime, drive, start, duration, pan, envelope, filter)

struct SynthReverb {
  float mix = 0;        // wet level (0: off)
  float size = 0.7f;    // 0..1 room size (decay)
  float damping = 0.4f; // 0..1 high-frequency loss per reflection
};
VC_RECORD(SynthReverb, mix, size, damping)

struct SynthEcho {
  float mix = 0;         // wet level (0: off)
  float time = 0.25f;    // seconds between repeats (effects)
  float beats = 0;       // music: beats between repeats (overrides time)
  float feedback = 0.35f;
  float lowpass = 5000;  // Hz, darkens each repeat
};
VC_RECORD(SynthEcho, mix, time, beats, feedback, lowpass)

}  // namespace vc
