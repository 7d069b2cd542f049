// Audio: the engine's sound facade and the one header game code includes for
// sound. It holds the active backend (a NullAudioBackend until the platform
// installs a real one) and runs the per-frame audio update: pending clip
// loads complete and the backend reclaims what finished.
#pragma once

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioClips.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"

#include <memory>

namespace vc {

class Audio {
 public:
  // Never null: the null backend when none was installed.
  static AudioBackend& Backend();
  // Installs `backend` (null installs a fresh NullAudioBackend). Sources
  // playing on the old backend are stopped first.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Bumped by SetBackend: voice ids are only meaningful within one generation.
  static uint64_t Generation();
  // Once per frame; registered with the engine's frame-begin hooks on first use.
  static void Update();
  // Tests: null backend, listener at volume 1, clip registry cleared.
  static void ResetForTests();
};

}  // namespace vc
