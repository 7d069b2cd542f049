// GifWriter: animated GIFs of recorded clips and pictures. One palette of up
// to 256 colours serves every frame (so colours do not flicker between
// frames): it is a median cut of a 15-bit colour histogram sampled from the
// frames, `quality` (1..100) setting how many pixels are sampled. Frames
// are LZW-compressed as GIF wants (codes up to 12 bits, a clear code when
// the table fills) and loop forever unless told otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

class GifWriter {
 public:
  using Frame = std::vector<uint8_t>;  // width × height RGBA bytes, top row first

  // The GIF file's bytes; empty when the sizes do not match or there are no frames.
  static std::string Encode(int width, int height, const std::vector<Frame>& frames, int delayCentiseconds,
                            int quality = 65, int loops = 0);
  // Encodes and writes through FileSystem (flushed on the web). False (logged) on failure.
  static bool Write(const std::string& path, int width, int height, const std::vector<Frame>& frames,
                    int delayCentiseconds, int quality = 65, int loops = 0);
};

}  // namespace vc
