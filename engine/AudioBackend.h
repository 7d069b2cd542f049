// AudioBackend: what the engine asks of a sound device. The engine works in
// voices: a voice plays one clip from an offset with a gain, a pitch and a
// loop flag, can be paused, and is freed with Release. A non-looping voice
// that reaches the end of its clip reports Stopped and stays allocated until
// released, so its owner can see it finished. Positions are seconds into
// the clip. Implementations: NullAudioBackend (engine/, headless and tests:
// silent, positions advance with the engine's real-time clock) and the
// OpenAL backend in platform/audio/ (desktop, and WebAudio on the web).
#pragma once

#include "engine/AudioClip.h"

#include <cstdint>
#include <string_view>

namespace vc {

using VoiceId = uint32_t;  // 0 is "no voice"

struct VoiceParams {
  float gain = 1;     // linear, 0..1 (source volume; the master gain is applied on top)
  float pitch = 1;    // playback-rate multiplier, > 0
  bool loop = false;
};

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;
  // True when sound actually reaches a device (false for the null backend
  // and for a device that failed to open).
  virtual bool IsAudible() const = 0;

  // Starts `clip` at `offsetSeconds` (clamped into the clip) on a new voice.
  // Returns 0 when the clip is null or no voice is free.
  virtual VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params, double offsetSeconds) = 0;
  virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Seek(VoiceId voice, double seconds) = 0;
  virtual void Release(VoiceId voice) = 0;  // stops and frees; unknown ids are ignored

  virtual VoiceState State(VoiceId voice) const = 0;      // Stopped for unknown ids
  virtual double Position(VoiceId voice) const = 0;       // seconds into the clip; 0 when unknown

  virtual void SetMasterGain(float gain) = 0;  // the listener volume, 0..1
  virtual void SetMasterPaused(bool paused) = 0;  // pauses every voice without changing their states

  // Once per frame from the engine's audio update.
  virtual void Update() {}
  // The clip with this id no longer exists: free any device buffer made for it.
  virtual void ForgetClip(uint64_t /*clipId*/) {}
};

}  // namespace vc
