// AudioManager: plays short sound effects on a fixed set of channels, the
// audio sources it creates on its own object when it wakes (non-looping,
// never playing by themselves). A sound goes to the first silent channel
// (or to the one asked for), with an optional random spread of pitch; while
// the cap of simultaneous sounds is reached new sounds are dropped. Channels
// are made once, so playing a sound allocates nothing. The game plays every
// effect through AudioManagerExtensionMethod::Play.
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "framework/Singleton.h"
#include "services/AudioManagerExtensionMethod.h"

#include <cstdint>
#include <vector>

namespace vc {

class AudioManager : public Singleton<AudioManager> {
 public:
  int32_t numeroCanali = 16;
  bool limitaSuoniContemporanei = true;
  int32_t maxSuoniContemporanei = 16;
  std::vector<AudioSource*> canali;  // on this manager's own object

  void Awake() override;

  // A channel past the last is the last; `randomPitch` spreads the pitch by ± that much.
  void Play(const AudioClipPtr& clip, float pitch = 1.0f, float randomPitch = 0.0f, float volume = 1.0f,
            int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
  // One clip of the array, chosen at random; an empty array plays nothing.
  void Play(const std::vector<AudioClipPtr>& arrayClip, float pitch = 1.0f, float randomPitch = 0.0f,
            float volume = 1.0f, int channel = 0, bool waitForComplete = false, bool playOnEmptyChannel = true);
  void PlayWithRandomPitch(const AudioClipPtr& suono);
  // False (and a warning) for a channel number past the last.
  bool IsChannelPlaying(int canaleDaControllare) const;

 private:
  void CreaCanali();
};

}  // namespace vc
