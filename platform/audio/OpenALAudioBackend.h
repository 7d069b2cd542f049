// OpenALAudioBackend: voices on OpenAL sources, clips on OpenAL buffers
// (16-bit PCM converted once per clip and cached by clip id). The same code
// runs on OpenAL Soft on the desktop and on Emscripten's OpenAL, which plays
// through WebAudio. Create() falls back to the silent NullAudioBackend when no
// device opens (a machine without a sound card), so the game always runs.
// In the browser a gesture (the end of the first touch, a click, a key)
// resumes the audio context the page starts with suspended.
// For tests, Options::recordWav makes OpenAL Soft's wave driver write what
// was mixed to a file instead of a device (in real time), and
// Options::loopbackRate gives the same mixer with no device, rendering as
// fast as asked.
#pragma once

#include "engine/AudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vc {

class OpenALAudioBackend : public AudioBackend {
 public:
  struct Options {
    std::string recordWav;  // desktop only: mix into this WAV file instead of a device
    int maxVoices = 64;     // OpenAL sources made at most
    // Desktop only: no device at all, the mixer renders on request
    // (RenderLoopback) as stereo floats at this rate; 0 = a real device.
    int loopbackRate = 0;
  };
  // The OpenAL backend, or a NullAudioBackend (with a log line) when no device opens.
  static std::unique_ptr<AudioBackend> Create(const Options& options);
  static std::unique_ptr<AudioBackend> Create() { return Create(Options{}); }
  ~OpenALAudioBackend() override;

  std::string_view Name() const override { return "openal"; }
  // On the web: only once the page's audio context runs (after the first gesture).
  bool IsAudible() const override;
  VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params, double offsetSeconds) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Seek(VoiceId voice, double seconds) override;
  void Release(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetMasterGain(float gain) override;
  void SetMasterPaused(bool paused) override;
  void ForgetClip(uint64_t clipId) override;

  const std::string& DeviceName() const { return deviceName_; }
  // A loopback backend mixes the next `frames` stereo frames into `out`
  // (2 × frames floats); false for a backend with a real device.
  bool RenderLoopback(float* out, int frames);
  int SourceCount() const { return static_cast<int>(allSources_.size()); }

 private:
  struct Voice {
    unsigned source = 0;
    AudioClipPtr clip;
    bool paused = false;  // by its owner (the listener pause is separate)
  };
  OpenALAudioBackend(void* device, void* context, int maxVoices, bool loopback);
  unsigned BufferFor(const AudioClip& clip);
  unsigned TakeSource();
  void Apply(unsigned source, const VoiceParams& params);
  const Voice* Find(VoiceId voice) const;

  void* device_;   // ALCdevice*
  void* context_;  // ALCcontext*
  std::string deviceName_;
  int maxVoices_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::unordered_map<uint64_t, unsigned> buffers_;  // clip id → AL buffer
  std::vector<unsigned> freeSources_, allSources_;
  VoiceId next_ = 1;
  bool masterPaused_ = false;
  bool loopback_ = false;
};

}  // namespace vc
