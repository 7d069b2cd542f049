// SynthScore: what the renderer plays, compiled from a sound or music
// description: every note of every layer with its start frame, gate, pitch,
// loudness, pan and effect sends, plus the loop length and the master
// settings. Compiling is quick and logs what in the description it could not
// read (an unknown wave, style or chord), naming the description, and skips it.
#pragma once

#include "services/synth/MusicDescription.h"
#include "services/synth/SoundDescription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

struct SynthNote {
  uint32_t layer = 0;     // index into SynthScore::layers
  int64_t start = 0;      // frame
  float gate = 0;         // seconds the note is held
  float frequency = 440;  // Hz
  float velocity = 1;
  float gainLeft = 1, gainRight = 1;  // level and pan (mono scores use gainLeft)
  float reverbSend = 0, echoSend = 0;
  uint32_t seed = 1;
};

struct SynthScore {
  std::vector<SynthLayer> layers;
  std::vector<SynthNote> notes;
  int sampleRate = 44100;
  int channels = 1;
  int64_t loopFrames = 0;  // 0: not a loop
  int64_t crossfadeFrames = 0;   // a loop's overshoot crossfaded into its start (0: folded instead)
  bool equalPowerCrossfade = true;
  // Effects put their whole mix through the echo and reverb; music only its sends.
  bool effectsOnWholeMix = false;
  SynthEcho echo;
  float echoSeconds = 0.25f;
  SynthReverb reverb;
  float highpass = 0;  // Hz
  float peakDb = -3;
  float rmsDb = 0;     // 0: normalise by the peak alone
  double seconds = 0;  // length of the loop, or of the notes with their release

  static SynthScore FromSound(const SoundDescription& description, const std::string& name);
  static SynthScore FromMusic(const MusicDescription& description, const std::string& name);
};

}  // namespace vc
