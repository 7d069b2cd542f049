// AudioSource: a component that plays clips through the active audio
// backend. It owns at most one main voice (Play/Pause/Stop act on it) plus
// fire-and-forget voices started by PlayOneShot. Playback runs in real time:
// the game's time scale does not slow sounds down (pitch does). Disabling
// the component or deactivating its object stops it, as does destroying it.
// The spatial blend is stored for the game's sake but ignored: all sound is
// mixed in 2D.
#pragma once

#include "engine/AudioBackend.h"
#include "engine/Component.h"

#include <vector>

namespace vc {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  // Changing the clip stops the source (a null clip just stops it).
  void SetClip(AudioClipPtr clip);

  // Starts the clip from the time set while stopped (else from 0); restarts if playing.
  void Play();
  void Pause();
  void UnPause();
  void Stop();  // also stops one-shots; time goes back to 0
  // Plays `clip` on an extra voice at volume × volumeScale, leaving the main voice alone.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

  // True while the main voice or a one-shot is audible-in-principle (false when paused or finished).
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);    // clamped to 0.01..10 (a zero pitch would never end)
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend) { spatialBlend_ = blend; }

  // Seconds into the clip of the main voice.
  double Time() const;
  void SetTime(double seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceParams Params(float scale = 1) const;
  void ReleaseAll();
  void PruneOneShots() const;
  void DropStaleVoices() const;  // voices of a replaced backend are gone

  AudioClipPtr clip_;
  mutable VoiceId voice_ = 0;
  mutable uint64_t backendGeneration_ = 0;  // voices belong to this backend installation
  mutable std::vector<VoiceId> oneShots_;
  double pendingTime_ = 0;  // seconds, used by the next Play while stopped
  float volume_ = 1;
  float pitch_ = 1;
  float spatialBlend_ = 0;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
  bool playOnAwake_ = false;
};

}  // namespace vc
