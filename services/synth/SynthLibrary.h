// SynthLibrary: where the game's sounds and music come from. Installing it
// registers two asynchronous clip loaders: "Suoni/<name>" renders the sound
// description content/Resources/Suoni/<name>.json and "Musiche/<name>" the
// music description under Musiche/. A load queues a SynthJob on the
// SynthQueue, which renders across frames and delivers the clip to every
// request waiting for it; nothing stalls a frame. A track goes ahead of the
// sounds queued in advance: it is asked for when it is about to play. Sound effects are small and
// used all the time, so once made they stay in the clip registry; a music
// track lives while something plays it. Load (at once) finishes a queued job
// or renders on the spot.
#pragma once

#include "engine/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class SynthJob;

class SynthLibrary {
 public:
  static constexpr const char* kSounds = "Suoni/";
  static constexpr const char* kMusic = "Musiche/";

  // Registers the loaders (again after the clip registry was cleared).
  static void Install();
  // The render job of a clip name; null (logged) when there is no readable description.
  static std::unique_ptr<SynthJob> MakeJob(const std::string& clipName);
  // Renders now, finishing a queued job of the same name instead of starting another.
  static AudioClipPtr RenderNow(const std::string& clipName);
  // Clip names of every description in the content ("Suoni/Combo", …).
  static std::vector<std::string> Sounds();
  static std::vector<std::string> Tracks();
};

}  // namespace vc
