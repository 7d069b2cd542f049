// AudioClip: an immutable block of PCM audio shared by the sources that play
// it. Samples are 32-bit floats in [-1, 1], interleaved when there are two
// channels. Clips are made in memory (the synthesiser renders them from
// descriptions), so there is no file decoding here. Each clip carries a
// process-unique id that backends key their device buffers on; when the last
// reference goes, the active backend is told to drop its buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vc {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // Returns null (and logs) for 0 or more than 2 channels, a frequency
  // outside 1..384000 Hz, or a sample count that is not a whole number of frames.
  static AudioClipPtr Create(std::string name, int channels, int frequency, std::vector<float> samples);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }                       // frames per second (Hz)
  int64_t Samples() const { return static_cast<int64_t>(data_.size()) / channels_; }  // frames
  double Length() const { return static_cast<double>(Samples()) / frequency_; }     // seconds
  std::span<const float> Data() const { return data_; }              // interleaved
  uint64_t Id() const { return id_; }

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  std::string name_;
  int channels_;
  int frequency_;
  std::vector<float> data_;
  uint64_t id_;
};

}  // namespace vc
