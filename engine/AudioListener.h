// AudioListener: the global volume and pause of all sound (there is one
// listener; nothing is positional). Values are kept here and forwarded to
// whichever backend is active, including one installed later.
#pragma once

namespace vc {

class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);  // clamped to 0..1
  static bool Paused();
  static void SetPaused(bool paused);   // e.g. while the app is in the background
};

}  // namespace vc
