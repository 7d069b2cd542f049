/*
 * Plays nothing, but works out from a clock where each voice would be. A voice stores an anchor,
 * which is a clip position and the clock time at which it held, and RawPosition adds the time
 * passed since then, scaled by pitch. Whatever changes how fast a voice advances must first call
 * Reanchor, or the change would also apply to time already played. No timer ends a voice; State
 * finds the end when it is asked.
 */
#include "engine/NullAudioBackend.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vc {

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(std::move(clock)) {}

double NullAudioBackend::Now() const { return clock_ ? clock_() : Time::UnscaledTime(); }

// Example: anchored at 2 s when the clock read 10, with pitch 1.5, a running voice at clock 14 is
// at 2 + 4 * 1.5 = 8 s.
double NullAudioBackend::RawPosition(const Voice& v) const {
  if (!Running(v)) return v.anchorPosition;
  // The clock can step back when the engine is reset; time never runs backwards here.
  return v.anchorPosition + std::max(0.0, Now() - v.anchorClock) * v.params.pitch;
}

void NullAudioBackend::Reanchor(Voice& v) {
  double length = v.clip->Length();
  double p = RawPosition(v);
  // Wrapping keeps the anchor inside the clip: a 3 s loop at raw position 7.5 is anchored at 1.5.
  if (v.params.loop && length > 0) p = std::fmod(p, length);
  else if (p >= length) {
    p = length;
    v.finished = true;  // switching looping on later does not restart it
  }
  v.anchorPosition = p;
  v.anchorClock = Now();
}

VoiceId NullAudioBackend::Play(const AudioClipPtr& clip, const VoiceParams& params, double offsetSeconds) {
  if (!clip) return 0;
  VoiceId id = next_++;
  // Play returns 0 for a missing clip, so the counter steps over 0 when it wraps.
  if (next_ == 0) next_ = 1;
  Voice& v = voices_[id];
  v.clip = clip;
  v.params = params;
  v.anchorPosition = std::clamp(std::isnan(offsetSeconds) ? 0.0 : offsetSeconds, 0.0, clip->Length());
  v.anchorClock = Now();
  return id;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Reanchor(it->second);
  it->second.params = params;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  Reanchor(it->second);
  it->second.paused = paused;
}

void NullAudioBackend::Seek(VoiceId voice, double seconds) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  // A voice that has reached its end stays stopped; seeking back does not revive it.
  if (State(voice) == VoiceState::Stopped) return;
  v.anchorPosition = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, v.clip->Length());
  v.anchorClock = Now();
}

void NullAudioBackend::Release(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Dropping the clip can destroy it, which calls back into ForgetClip: erase first.
  AudioClipPtr keep = std::move(it->second.clip);
  voices_.erase(it);
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return VoiceState::Stopped;
  const Voice& v = it->second;
  double length = v.clip->Length();
  if (length <= 0 || v.finished) return VoiceState::Stopped;
  if (!v.params.loop && RawPosition(v) >= length) return VoiceState::Stopped;
  return v.paused ? VoiceState::Paused : VoiceState::Playing;
}

double NullAudioBackend::Position(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  const Voice& v = it->second;
  double length = v.clip->Length();
  if (v.finished) return length;
  double p = RawPosition(v);
  if (v.params.loop && length > 0) return std::fmod(p, length);
  return std::min(p, length);
}

void NullAudioBackend::SetMasterPaused(bool paused) {
  if (paused == masterPaused_) return;
  // This runs while the old flag still holds, because Running reads it: voices settle the time
  // they played before a pause, and gain nothing for the pause itself.
  for (auto& [id, v] : voices_) Reanchor(v);
  masterPaused_ = paused;
}

VoiceParams NullAudioBackend::Params(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? VoiceParams{} : it->second.params;
}

}  // namespace vc
