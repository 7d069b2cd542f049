// ClipRecorder: the last seconds of the screen as small frames, for a shared
// clip. While recording it captures the finished frame (Renderer's frame-end
// passes) every 1 / fps seconds of real time, shrunk to a fixed width, and
// reads it back asynchronously (gl::PixelReader): the frame pays for a blit
// or two, a read started at the next frame's start and a copy out of a buffer
// the GPU has already filled, never a wait.
// Frames land in a ring that keeps the last `seconds`; its storage is reused,
// so a steady recording allocates nothing. Without a renderer (headless) it
// records nothing; Push feeds frames by hand (tests).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vc {

namespace gl {
class PixelReader;
}

class ClipRecorder {
 public:
  using Frame = std::vector<uint8_t>;  // width × height RGBA, top row first

  struct Settings {
    int width = 180;      // the height follows the screen's aspect
    float fps = 20;       // frames per second of the clip
    float seconds = 3;    // what the ring keeps
  };

  ClipRecorder();
  explicit ClipRecorder(Settings settings);
  ~ClipRecorder();
  ClipRecorder(const ClipRecorder&) = delete;
  ClipRecorder& operator=(const ClipRecorder&) = delete;

  // Clears the ring and starts capturing. Nothing happens without a renderer.
  void Start();
  // Stops, lands the reads in flight and returns the frames, oldest first (empty when none).
  std::vector<Frame> Stop();
  bool IsRecording() const { return recording_; }

  // One frame's work while recording: at its end (the renderer's frame-end passes; `now` is
  // real time in seconds) a capture when one is due; at the next frame's start the reads of
  // those captures begin and the finished ones land in the ring.
  void OnFrameEnd(double now);
  void OnFrameBegin();
  // Adds a frame of the recorder's size directly (tests, a headless source). Ignored when not recording.
  void Push(const Frame& rgba, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int DelayCentiseconds() const;
  size_t Capacity() const { return ring_.size(); }
  size_t FrameCount() const { return count_; }
  const Settings& GetSettings() const { return settings_; }

 private:
  void Store(const Frame& rgba, int width, int height);
  Settings settings_;
  std::unique_ptr<gl::PixelReader> reader_;
  std::vector<Frame> ring_;
  size_t head_ = 0, count_ = 0;
  int width_ = 0, height_ = 0;
  double nextCapture_ = 0;
  bool recording_ = false;
  bool hooked_ = false;
  Frame scratch_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vc
