/*
 * Passes sound requests, with their arguments unchanged, to the AudioManager. Both overloads ask
 * for the instance again at each call and keep no pointer, so nothing here can outlast the
 * manager's object.
 */
#include "services/AudioManagerExtensionMethod.h"

#include "services/AudioManager.h"

namespace vc {

void AudioManagerExtensionMethod::Play(const AudioClipPtr& suono, float pitch, float randomPitch, float volume,
                                       int channel, bool waitForComplete, bool playOnEmptyChannel) {
  // A null instance drops the request, so callers need no check of their own.
  if (AudioManager* m = AudioManager::Instance())
    m->Play(suono, pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
}

void AudioManagerExtensionMethod::Play(const std::vector<AudioClipPtr>& arrayClip, float pitch, float randomPitch,
                                       float volume, int channel, bool waitForComplete, bool playOnEmptyChannel) {
  if (AudioManager* m = AudioManager::Instance())
    m->Play(arrayClip, pitch, randomPitch, volume, channel, waitForComplete, playOnEmptyChannel);
}

}  // namespace vc
