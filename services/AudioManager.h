// AudioManager: plays short sound effects on a fixed set of channels. The
// game plays every effect through AudioManagerExtensionMethod::Play. Only the
// entry point the climb calls exists so far; the music and sound work fills
// in the channels.
#pragma once

#include "engine/AudioClip.h"

namespace vc {

class AudioManagerExtensionMethod {
 public:
  AudioManagerExtensionMethod() = delete;
  // Plays `suono` on a free channel: filled by the music and sound work.
  static void Play(const AudioClipPtr& suono, float pitch = 1.0f, float randomPitch = 0.0f, float volume = 1.0f,
                   int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
};

}  // namespace vc
