// PixelReader: small copies of the frame on screen, read back without
// stalling the frame. Capture shrinks the default framebuffer into a small
// target (a same-size resolve first when the screen is multisampled, as a
// WebGL2 canvas is), starts a read of it into a pixel buffer object and sets
// a fence; Collect hands out a read only once its fence has signalled, so the
// CPU never waits for the GPU. A few slots are in flight at once; a Capture
// with every slot busy is skipped.
#pragma once

#include "render/gl/Framebuffer.h"

#include <cstddef>
#include <cstdint>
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
  // Starts reading the screen (screenW × screenH) shrunk to width × height. False when skipped.
  bool Capture(int screenW, int screenH, int width, int height);
  // The oldest finished read, RGBA top row first; false when none is ready. With `wait`
  // it blocks until the oldest read lands (the end of a recording).
  bool Collect(std::vector<uint8_t>& rgba, int& width, int& height, bool wait = false);
  int InFlight() const;
  void Release();

 private:
  struct Slot {
    uint32_t pbo = 0;
    void* fence = nullptr;
    int width = 0, height = 0;
    uint64_t order = 0;
  };
  std::vector<Slot> slots_;
  Framebuffer resolve_, small_;
  uint32_t gen_ = 0;
  uint64_t next_ = 1;
};

}  // namespace vc::gl
