/*
 * Plays sounds through a fixed pool of AudioSource channels. Awake fills the pool, and every Play
 * overload ends in the single-clip one, which may drop the request, then picks a channel and
 * restarts it with new settings. Before the pool exists, Play does nothing.
 */
#include "services/AudioManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace vc {

void AudioManager::Awake() { CreaCanali(); }

void AudioManager::CreaCanali() {
  canali.clear();
  for (int32_t i = 0; i < numeroCanali; ++i) {
    auto* canale = GetGameObject()->AddComponent<AudioSource>();
    canale->SetLoop(false);
    canale->SetPlayOnAwake(false);
    canali.push_back(canale);
  }
}

void AudioManager::Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete, bool playOnEmptyChannel) {
  if (canali.empty()) return;
  const int ultimo = static_cast<int>(canali.size()) - 1;
  int scelto = std::clamp(channel, 0, ultimo);
  // Looks at the requested channel only, before any search for a free one, so a busy channel drops
  // the sound even if others are idle.
  if (waitForComplete && canali[static_cast<size_t>(scelto)]->IsPlaying()) return;
  if (limitaSuoniContemporanei) {
    int inRiproduzione = 0;
    for (AudioSource* c : canali) {
      // Counting stops at the limit; a limit of 0 or less refuses every sound.
      if (inRiproduzione >= maxSuoniContemporanei) break;
      if (c->IsPlaying()) ++inRiproduzione;
    }
    if (inRiproduzione >= maxSuoniContemporanei) return;
  }
  if (playOnEmptyChannel) {
    for (size_t i = 0; i < canali.size(); ++i)
      if (!canali[i]->IsPlaying()) {
        // The lowest idle channel wins. If all are busy, the requested one stays chosen and its
        // sound is replaced.
        scelto = static_cast<int>(i);
        break;
      }
  }
  AudioSource* canale = canali[static_cast<size_t>(scelto)];
  // Only a real spread draws from the shared random source, so sounds without
  // one leave seeded sequences (the Arcade blocks) as they were.
  float spread = randomPitch != 0 ? Random::Range(-randomPitch, randomPitch) : 0.0f;
  canale->SetPitch(pitch + spread);
  canale->SetVolume(volume);
  canale->SetClip(clip);
  canale->Play();
}

void AudioManager::Play(const std::vector<AudioClipPtr>& arrayClip, float pitch, float randomPitch, float volume,
                        int channel, bool waitForComplete, bool playOnEmptyChannel) {
  if (arrayClip.empty()) return;
  // The upper bound must be exclusive for the index to stay in range. This draw happens even if
  // Play then drops the sound.
  const auto& clip = arrayClip[static_cast<size_t>(Random::Range(0, static_cast<int>(arrayClip.size())))];
  Play(clip, pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
}

// Pitch varies between 0.9 and 1.1; channel 0 is the fallback when none is idle.
void AudioManager::PlayWithRandomPitch(const AudioClipPtr& suono) { Play(suono, 1, 0.1f, 1, 0, false, true); }

// A bad index is reported and answers false, whereas Play clamps it.
bool AudioManager::IsChannelPlaying(int canaleDaControllare) const {
  if (canaleDaControllare < 0 || canaleDaControllare >= static_cast<int>(canali.size())) {
    Debug::LogWarning("AUDIO MANAGER: Non esiste il canale numero " + std::to_string(canaleDaControllare));
    return false;
  }
  return canali[static_cast<size_t>(canaleDaControllare)]->IsPlaying();
}

}  // namespace vc
