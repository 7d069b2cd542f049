// AudioManagerExtensionMethod: the one entry point the game uses for sound
// effects. It plays on the AudioManager of the scene (the warning of a
// missing plain singleton when there is none, and no sound).
#pragma once

#include "engine/AudioClip.h"

#include <vector>

namespace vc {

class AudioManagerExtensionMethod {
 public:
  AudioManagerExtensionMethod() = delete;
  static void Play(const AudioClipPtr& suono, float pitch = 1.0f, float randomPitch = 0.0f, float volume = 1.0f,
                   int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
  static void Play(const std::vector<AudioClipPtr>& arrayClip, float pitch = 1.0f, float randomPitch = 0.0f,
                   float volume = 1.0f, int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
};

}  // namespace vc
