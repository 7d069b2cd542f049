/*
 * Drives one main voice and a list of one-shot voices on the active backend. Methods that touch
 * voices first drop ids left from an earlier backend generation, then act on what remains.
 * Settings live in the source and are turned into voice parameters when a voice starts or a setter
 * runs. Finished one-shots are found by polling and released on the next PlayOneShot or IsPlaying.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
float Clamp(float v, float lo, float hi, float nanValue) { return std::isnan(v) ? nanValue : std::clamp(v, lo, hi); }
}  // namespace

AudioSource::~AudioSource() { ReleaseAll(); }

void AudioSource::DropStaleVoices() const {
  // Old ids are forgotten, not released, since the new backend may use the same numbers for other
  // voices. The source starts at generation 0 and Audio at 1, so the first call syncs them.
  if (backendGeneration_ == Audio::Generation()) return;
  backendGeneration_ = Audio::Generation();
  voice_ = 0;
  oneShots_.clear();
}

VoiceParams AudioSource::Params(float scale) const {
  // Muting only zeroes the gain, so the voice keeps its place. Volume 0.5 with scale 0.5 gives
  // 0.25.
  return VoiceParams{mute_ ? 0.0f : volume_ * scale, pitch_, loop_};
}

void AudioSource::SetClip(AudioClipPtr clip) {
  DropStaleVoices();
  if (voice_) {
    Audio::Backend().Release(voice_);
    voice_ = 0;
  }
  paused_ = false;
  pendingTime_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  DropStaleVoices();
  if (!clip_) return;
  AudioBackend& backend = Audio::Backend();
  if (voice_) {
    backend.Release(voice_);
    voice_ = 0;
    pendingTime_ = 0;
  }
  paused_ = false;
  voice_ = backend.Play(clip_, Params(), pendingTime_);
  // The stored start time serves one Play only, even if no voice was free.
  pendingTime_ = 0;
  if (voice_) Audio::CountPlay(clip_->Name());
}

void AudioSource::Pause() {
  DropStaleVoices();
  // A finished voice is not marked paused, so IsPaused stays false for it.
  if (!voice_ || Audio::Backend().State(voice_) != VoiceState::Playing) return;
  Audio::Backend().SetPaused(voice_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  DropStaleVoices();
  if (!paused_) return;
  paused_ = false;
  if (voice_) Audio::Backend().SetPaused(voice_, false);
}

void AudioSource::Stop() {
  ReleaseAll();
  paused_ = false;
  pendingTime_ = 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  DropStaleVoices();
  if (!clip) return;
  // Releasing finished one-shots first can free a voice for this one.
  PruneOneShots();
  VoiceParams params = Params(Clamp(volumeScale, 0, 1, 0));
  // A looping one-shot would never report Stopped and so never be pruned.
  params.loop = false;
  if (VoiceId v = Audio::Backend().Play(clip, params, 0)) {
    oneShots_.push_back(v);
    Audio::CountPlay(clip->Name());
  }
}

void AudioSource::PruneOneShots() const {
  AudioBackend& backend = Audio::Backend();
  std::erase_if(oneShots_, [&](VoiceId v) {
    if (backend.State(v) != VoiceState::Stopped) return false;
    backend.Release(v);
    return true;
  });
}

bool AudioSource::IsPlaying() const {
  DropStaleVoices();
  AudioBackend& backend = Audio::Backend();
  if (voice_ && backend.State(voice_) == VoiceState::Playing) return true;
  PruneOneShots();
  return !oneShots_.empty();
}

double AudioSource::Time() const {
  DropStaleVoices();
  if (!voice_) return pendingTime_;
  AudioBackend& backend = Audio::Backend();
  // A finished voice reads 0, as a stopped source does.
  if (backend.State(voice_) == VoiceState::Stopped) return 0;
  return backend.Position(voice_);
}

void AudioSource::SetTime(double seconds) {
  DropStaleVoices();
  if (std::isnan(seconds) || seconds < 0) seconds = 0;
  // A time past the end is cut to the length: 5 in a 3-second clip becomes 3.
  if (clip_) seconds = std::min(seconds, clip_->Length());
  // A paused voice is also sought directly; without a live voice the time is kept for later.
  if (voice_ && Audio::Backend().State(voice_) != VoiceState::Stopped) {
    Audio::Backend().Seek(voice_, seconds);
  } else {
    pendingTime_ = seconds;
  }
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp(volume, 0, 1, 0);
  DropStaleVoices();
  // Only the main voice is updated; one-shots already running keep the gain they started with.
  if (voice_) Audio::Backend().SetParams(voice_, Params());
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = Clamp(pitch, 0.01f, 10, 1);
  DropStaleVoices();
  if (voice_) Audio::Backend().SetParams(voice_, Params());
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  DropStaleVoices();
  if (voice_) Audio::Backend().SetParams(voice_, Params());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  DropStaleVoices();
  if (voice_) Audio::Backend().SetParams(voice_, Params());
}

void AudioSource::ReleaseAll() {
  DropStaleVoices();
  AudioBackend& backend = Audio::Backend();
  if (voice_) backend.Release(voice_);
  voice_ = 0;
  for (VoiceId v : oneShots_) backend.Release(v);
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  // Runs on every enable, not just the first, so re-enabling starts the clip again.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseAll(); }

}  // namespace vc
