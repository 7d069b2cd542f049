// GifWriter (render/): animated GIFs of recorded clips and pictures. One palette of up
// to 256 colours serves every frame (so colours do not flicker between
// frames): it is a median cut of a 15-bit colour histogram sampled from the
// frames, `quality` (1..100) setting how many pixels are sampled. Frames
// are LZW-compressed as GIF wants (codes up to 12 bits, a clear code when
// the table fills) and loop forever unless told otherwise.
#pragma once

#include <cstdint>
#include <memory>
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

  // The same bytes piece by piece, for work spread over frames or run on a worker: Begin builds
  // the palette from `frames` (the costly step) and the header, AddFrame appends one frame (of
  // those or others of the same size), Finish closes the file and hands its bytes over. Begin is
  // false on bad sizes or no frames; AddFrame ignores a frame of the wrong size.
  GifWriter();
  ~GifWriter();
  bool Begin(int width, int height, const std::vector<Frame>& frames, int delayCentiseconds, int quality = 65,
             int loops = 0);
  void AddFrame(const Frame& frame);
  std::string Finish();

  struct Palette;  // defined in the source file

 private:
  std::unique_ptr<Palette> palette_;
  std::string out_;
  std::vector<uint8_t> indices_;
  int width_ = 0, height_ = 0, delay_ = 0;
};

}  // namespace vc
