#include "services/AudioManager.h"

namespace vc {

// Filled by the music and sound work.
void AudioManagerExtensionMethod::Play(const AudioClipPtr&, float, float, float, int, bool, bool) {}

}  // namespace vc
