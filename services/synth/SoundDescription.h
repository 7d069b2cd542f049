// SoundDescription: a sound effect as data ("Suoni/<name>" under
// content/Resources). Its layers play at their own start times; the sum goes
// through an optional echo and reverb, a high-pass that keeps rumble a phone
// cannot play from eating headroom, and is normalised to `peakDb`. A looping
// effect is exactly `loopLength` seconds and has no seam, in one of two ways:
//  - `loopCrossfade` 0: what rings past the end is folded onto the start
//    (events inside the loop: an alarm's beeps, a ratchet's clicks);
//  - `loopCrossfade` > 0: the layers run on past the end for that long and
//    the overshoot is crossfaded into the start (continuous sound: a sizzle,
//    a hiss, a buzz; their layers last loopLength + loopCrossfade). "power"
//    crossfades suit noise, "linear" tones that repeat with the loop.
// A file under Suoni/ that has "tracks" is read as a music description instead
// (a short musical loop such as the rage loop).
#pragma once

#include "services/synth/SynthLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

struct SoundDescription {
  std::vector<SynthLayer> layers;
  float peakDb = -3;       // dBFS of the loudest sample after normalisation
  int sampleRate = 44100;  // Hz
  bool loop = false;
  float loopLength = 1;    // seconds, when looping
  float loopCrossfade = 0; // seconds (see above)
  std::string crossfadeCurve = "power";
  float highpass = 60;     // Hz (0: off)
  uint32_t seed = 1;       // noise and unison phases
  SynthEcho echo;
  SynthReverb reverb;
};
VC_RECORD(SoundDescription, layers, peakDb, sampleRate, loop, loopLength, loopCrossfade, crossfadeCurve, highpass, seed,
          echo, reverb)

}  // namespace vc
