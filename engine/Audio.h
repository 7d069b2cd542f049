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

#include <map>
#include <memory>
#include <string>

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
  // How many times each clip name was started by a source (main voice or
  // one-shot): what the game played, for its state report and its tests.
  static void CountPlay(const std::string& clipName);
  static const std::map<std::string, int>& PlayCounts();
  // Tests: null backend, listener at volume 1, clip registry and play counts cleared.
  static void ResetForTests();
};

}  // namespace vc
