/*
 * Stores the global volume and pause state and forwards each change to the active backend.
 */
#include "engine/AudioListener.h"

#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
float volume = 1;
bool paused = false;
}  // namespace

float AudioListener::Volume() { return volume; }

void AudioListener::SetVolume(float v) {
  // NaN is tested first because std::clamp would let it through.
  volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  Audio::Backend().SetMasterGain(volume);
}

bool AudioListener::Paused() { return paused; }

void AudioListener::SetPaused(bool p) {
  paused = p;
  Audio::Backend().SetMasterPaused(paused);
}

}  // namespace vc
