// PixelReader: small copies of the frame on screen, read back without
// stalling the frame. Capture (at the end of a frame, before it is presented)
// shrinks the default framebuffer into a small target of its own (a same-size
// resolve first when the screen is multisampled, as a WebGL2 canvas is).
// StartReads (at the start of the next frame, when the GPU has that frame in
// hand: a software rasteriser has even finished it) reads each such target
// into a pixel buffer object and sets a fence; Collect hands out a read only
// once its fence has signalled, so the CPU never waits for the GPU. A few
// slots are in flight at once; a Capture with every slot busy is skipped.
#pragma once

#include "render/gl/Framebuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vc::gl {

class PixelReader {
 public:
  explicit PixelReader(int slots = 4) : slots_(static_cast<size_t>(slots < 1 ? 1 : slots)) {}
  ~PixelReader();
  PixelReader(const PixelReader&) = delete;
  PixelReader& operator=(const PixelReader&) = delete;

  // False when the context cannot read back asynchronously (logged once by the caller).
  static bool Supported();
  // Shrinks the screen (screenW × screenH) to width × height into a free slot. False when skipped.
  bool Capture(int screenW, int screenH, int width, int height);
  // Starts the reads of the slots captured since the last call.
  void StartReads();
  // The oldest finished read, RGBA top row first; false when none is ready. With `wait`
  // it blocks until the oldest read lands (the end of a recording).
  bool Collect(std::vector<uint8_t>& rgba, int& width, int& height, bool wait = false);
  int InFlight() const;
  void Release();

 private:
  struct Slot {
    uint32_t pbo = 0;
    size_t pboBytes = 0;
    void* fence = nullptr;
    bool captured = false;  // shrunk into `target`, not yet read
    int width = 0, height = 0;
    uint64_t order = 0;
    std::unique_ptr<Framebuffer> target;
  };
  std::vector<Slot> slots_;
  Framebuffer resolve_;
  uint32_t gen_ = 0;
  uint64_t next_ = 1;
};

}  // namespace vc::gl
