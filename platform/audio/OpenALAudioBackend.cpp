/*
 * Plays clips as 2D voices. Create opens a device and context, or hands back the silent backend;
 * Play turns a clip into a cached 16-bit buffer, takes a pooled source and files both under a new
 * voice id. Later calls look that id up in voices_, and an unknown id is ignored or reads as
 * stopped at 0. A voice that reaches its end keeps its source until Release returns it to the
 * pool. The owner's pause and the master pause are tracked apart, and a source runs only when
 * neither is set.
 */
#include "platform/audio/OpenALAudioBackend.h"

#include "engine/Log.h"
#include "engine/NullAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#if !defined(__EMSCRIPTEN__)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace vc {

namespace {
#if defined(__EMSCRIPTEN__)
// The browser keeps an audio context suspended until a gesture that counts
// as one: touchstart does not (Chromium and Safari want the touch to end), so
// emscripten's own resume on touchstart leaves a phone silent. Every end of a
// touch, click or key resumes the game's contexts.
EM_JS(void, vc_al_unlock_on_gesture, (), {
  if (Module.vcAudioUnlock) return;
  Module.vcAudioUnlock = function() {
    // The contexts are looked up at each gesture, so the handler, installed once, also serves a
    // backend created later.
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx && c.audioCtx.state === 'suspended') c.audioCtx.resume();
    }
  };
  ['touchend', 'pointerup', 'mouseup', 'click', 'keydown'].forEach(function(type) {
    // The capture phase (true) sees the event before a handler further down the page can stop it.
    document.addEventListener(type, Module.vcAudioUnlock, true);
  });
});
EM_JS(int, vc_al_audible, (), {
  var c = AL.currentCtx;
  return c && c.audioCtx && c.audioCtx.state === 'running' ? 1 : 0;
});
#endif

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }

// OpenAL Soft reads its configuration when the first device opens; pointing
// ALSOFT_CONF at a wave-driver file records the mix instead of playing it.
bool ConfigureWaveRecording(const std::string& wavPath) {
#if defined(__EMSCRIPTEN__)
  (void)wavPath;
  return false;
#else
  std::filesystem::path conf = std::filesystem::temp_directory_path() /
                               ("verticora-openal-" + std::to_string(reinterpret_cast<uintptr_t>(&wavPath)) + ".conf");
  FILE* f = std::fopen(conf.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "[general]\ndrivers=wave\n[wave]\nfile=%s\n", wavPath.c_str());
  std::fclose(f);
  // Both variables must be set before alcOpenDevice runs in Create; the 1 overwrites values
  // already in the environment.
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  return true;
#endif
}
}  // namespace

#if !defined(__EMSCRIPTEN__)
namespace {
// Builds a backend whose mixer runs only when RenderLoopback asks. The constructor is private, so
// Create passes in `make`, a lambda that may call it. A missing extension, device or context gives
// the silent backend instead.
std::unique_ptr<AudioBackend> CreateLoopback(int rate, int maxVoices, std::unique_ptr<AudioBackend> (*make)(void*, void*, int)) {
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) {
    Debug::LogWarning("Audio: no loopback device; running silently");
    return std::make_unique<NullAudioBackend>();
  }
  // Name and value pairs ended by 0. RenderLoopback's buffer size rests on this format: 512 stereo
  // frames fill 1024 floats.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, rate, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    Debug::LogWarning("Audio: the loopback device gave no context; running silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return std::make_unique<NullAudioBackend>();
  }
  return make(device, context, maxVoices);
}
}  // namespace
#endif

bool OpenALAudioBackend::RenderLoopback(float* out, int frames) {
#if defined(__EMSCRIPTEN__)
  (void)out;
  (void)frames;
  (void)loopback_;  // no loopback device in the browser
  return false;
#else
  if (!loopback_ || frames <= 0) return false;
  // Looked up on the first loopback render and kept; when it is null, `out` is left untouched.
  static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!render) return false;
  render(Dev(device_), out, frames);
  return true;
#endif
}

std::unique_ptr<AudioBackend> OpenALAudioBackend::Create(const Options& options) {
#if !defined(__EMSCRIPTEN__)
  if (options.loopbackRate > 0) {
    // A voice limit of 0 or below becomes 1, here and for a real device.
    return CreateLoopback(options.loopbackRate, std::max(1, options.maxVoices), [](void* d, void* c, int n) {
      return std::unique_ptr<AudioBackend>(new OpenALAudioBackend(d, c, n, true));
    });
  }
#endif
  // A failed recording setup is only logged, and the ordinary device is opened all the same.
  if (!options.recordWav.empty() && !ConfigureWaveRecording(options.recordWav)) {
    Debug::LogWarning("Audio: cannot record to \"" + options.recordWav + "\"");
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Debug::Log("Audio: no sound device opened; running silently");
    return std::make_unique<NullAudioBackend>();
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Debug::LogWarning("Audio: the sound device gave no context; running silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return std::make_unique<NullAudioBackend>();
  }
#if defined(__EMSCRIPTEN__)
  vc_al_unlock_on_gesture();
#endif
  return std::unique_ptr<AudioBackend>(new OpenALAudioBackend(device, context, std::max(1, options.maxVoices), false));
}

OpenALAudioBackend::OpenALAudioBackend(void* device, void* context, int maxVoices, bool loopback)
    : device_(device), context_(context), maxVoices_(maxVoices), loopback_(loopback) {
  // The name can be null, which a std::string must not be assigned from.
  if (const ALCchar* name = alcGetString(Dev(device_), ALC_DEVICE_SPECIFIER)) deviceName_ = name;
}

bool OpenALAudioBackend::IsAudible() const {
#if defined(__EMSCRIPTEN__)
  return vc_al_audible() != 0;
#else
  return true;
#endif
}

OpenALAudioBackend::~OpenALAudioBackend() {
  // A buffer still attached to a source cannot be deleted, so the sources are stopped, detached
  // and deleted before the buffers.
  for (unsigned s : allSources_) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
  }
  if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
  for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  buffers_.clear();
  // Clips die after the buffers are gone; their ForgetClip reaches whichever backend is current.
  std::unordered_map<VoiceId, Voice> voices;
  voices.swap(voices_);
  // The context stops being current before it is destroyed, and the device closes only once its
  // context is gone. The clips swapped out above are dropped after that, as the destructor
  // returns.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Ctx(context_));
  alcCloseDevice(Dev(device_));
}

// Finds the clip's buffer, or converts and uploads the samples on first use. 0 means the upload
// failed; a failure is not cached, so the next Play tries again.
unsigned OpenALAudioBackend::BufferFor(const AudioClip& clip) {
  if (auto it = buffers_.find(clip.Id()); it != buffers_.end()) return it->second;
  std::span<const float> data = clip.Data();
  std::vector<int16_t> pcm(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    // std::clamp lets NaN through, so NaN is turned into silence first.
    float v = std::isnan(data[i]) ? 0.0f : std::clamp(data[i], -1.0f, 1.0f);
    // Rounds to the nearest step: 1 gives 32767, -1 gives -32767, and 0.25 gives 8191.75, stored
    // as 8192.
    pcm[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
  }
  ALuint buffer = 0;
  // Clears any earlier error, so the check below speaks for these calls alone.
  alGetError();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.Frequency());
  if (alGetError() != AL_NO_ERROR) {
    Debug::LogWarning("Audio: cannot upload clip \"" + clip.Name() + "\"");
    if (buffer) alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_[clip.Id()] = buffer;
  return buffer;
}

// Hands out a released source first, then a new one while fewer than maxVoices_ exist. 0 means
// none is left: with a limit of 64, a 65th voice held at the same time is refused and no sounding
// voice is cut off.
unsigned OpenALAudioBackend::TakeSource() {
  if (!freeSources_.empty()) {
    unsigned s = freeSources_.back();
    freeSources_.pop_back();
    return s;
  }
  if (static_cast<int>(allSources_.size()) >= maxVoices_) return 0;
  ALuint s = 0;
  alGetError();
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) return 0;  // the device's own limit
  allSources_.push_back(s);
  return s;
}

// NaN becomes silence for the gain and normal speed for the pitch. OpenAL needs a pitch above 0,
// so a pitch of 0 is raised to 0.01.
void OpenALAudioBackend::Apply(unsigned source, const VoiceParams& p) {
  alSourcef(source, AL_GAIN, std::isnan(p.gain) ? 0.0f : std::clamp(p.gain, 0.0f, 1.0f));
  alSourcef(source, AL_PITCH, std::isnan(p.pitch) ? 1.0f : std::clamp(p.pitch, 0.01f, 10.0f));
  alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

// Starts a voice and returns its id, or 0 when the clip is missing or empty, the upload fails or
// no source is free.
VoiceId OpenALAudioBackend::Play(const AudioClipPtr& clip, const VoiceParams& params, double offsetSeconds) {
  if (!clip || clip->Samples() == 0) return 0;
  unsigned buffer = BufferFor(*clip);
  if (!buffer) return 0;
  unsigned source = TakeSource();
  if (!source) return 0;
  // 2D sound: the source sits on the listener.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  // A pooled source still carries its last voice's settings, so gain, pitch and looping are all
  // set again.
  Apply(source, params);
  double offset = std::clamp(std::isnan(offsetSeconds) ? 0.0 : offsetSeconds, 0.0, clip->Length());
  if (offset > 0) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset));
  if (!masterPaused_) alSourcePlay(source);
  else {
    // Started and paused at once, so the source is in the paused state that SetMasterPaused later
    // resumes. Left unstarted it would be AL_INITIAL, which State reads as stopped.
    alSourcePlay(source);
    alSourcePause(source);
  }
  VoiceId id = next_++;
  // 0 stands for no voice, so the counter skips it when it wraps.
  if (next_ == 0) next_ = 1;
  voices_[id] = Voice{source, clip, false};
  return id;
}

const OpenALAudioBackend::Voice* OpenALAudioBackend::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

void OpenALAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
  if (const Voice* v = Find(voice)) Apply(v->source, params);
}

void OpenALAudioBackend::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  ALint state = 0;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  if (state == AL_STOPPED || state == AL_INITIAL) return;  // finished: nothing to pause
  // Under a master pause, unpausing only clears this flag; SetMasterPaused(false) then starts the
  // source.
  it->second.paused = paused;
  if (paused) alSourcePause(it->second.source);
  else if (!masterPaused_) alSourcePlay(it->second.source);
}

void OpenALAudioBackend::Seek(VoiceId voice, double seconds) {
  const Voice* v = Find(voice);
  if (!v) return;
  // Held within the clip: in a 2-second clip, -1 becomes 0 and 5 becomes 2.
  double s = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, v->clip->Length());
  alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(s));
}

void OpenALAudioBackend::Release(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  unsigned source = it->second.source;
  // Dropping the clip may destroy it and call ForgetClip: leave the map first.
  AudioClipPtr keep = std::move(it->second.clip);
  voices_.erase(it);
  // A source must stop before its buffer can be detached. `keep` holds the clip until the function
  // returns, so a ForgetClip it sets off finds the buffer already free of this source.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  freeSources_.push_back(source);
}

VoiceState OpenALAudioBackend::State(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return VoiceState::Stopped;
  ALint state = 0;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  if (state == AL_STOPPED || state == AL_INITIAL) return VoiceState::Stopped;
  // Only the owner's pause counts: a voice held just by the master pause is still Playing, though
  // its source is AL_PAUSED.
  return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

double OpenALAudioBackend::Position(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0;
  ALfloat seconds = 0;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

// The listener's gain scales all sources together, so each voice keeps its own gain.
void OpenALAudioBackend::SetMasterGain(float gain) {
  alListenerf(AL_GAIN, std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f));
}

void OpenALAudioBackend::SetMasterPaused(bool paused) {
  if (paused == masterPaused_) return;
  masterPaused_ = paused;
  for (auto& [id, v] : voices_) {
    // A voice paused by its owner stays paused when the master pause ends. The state checks below
    // matter too, since alSourcePlay on a finished source would start it over.
    if (v.paused) continue;
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(v.source);
    else if (!paused && state == AL_PAUSED) alSourcePlay(v.source);
  }
}

void OpenALAudioBackend::ForgetClip(uint64_t clipId) {
  auto it = buffers_.find(clipId);
  // A clip that was never uploaded has no buffer to delete.
  if (it == buffers_.end()) return;
  // No voice holds the clip any more (voices keep their clip alive).
  alDeleteBuffers(1, &it->second);
  buffers_.erase(it);
}

}  // namespace vc
