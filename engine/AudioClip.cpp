/*
 * Checks PCM data before building a clip, numbers each clip, and tells the active backend when one
 * is destroyed.
 */
#include "engine/AudioClip.h"

#include "engine/Audio.h"
#include "engine/Log.h"

#include <atomic>

namespace vc {

namespace {
std::atomic<uint64_t> nextClipId{1};
}

AudioClipPtr AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
  // The channel test comes first, so the remainder never divides by zero. 5 samples in 2 channels
  // are refused; an empty vector passes.
  if (channels < 1 || channels > 2 || frequency < 1 || frequency > 384000 ||
      samples.size() % static_cast<size_t>(channels) != 0) {
    Debug::LogError("AudioClip: cannot make \"" + name + "\" with " + std::to_string(channels) +
                    " channels at " + std::to_string(frequency) + " Hz from " +
                    std::to_string(samples.size()) + " samples");
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return AudioClipPtr(new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(samples)),
      id_(nextClipId++) {}

AudioClip::~AudioClip() { Audio::Backend().ForgetClip(id_); }

}  // namespace vc
