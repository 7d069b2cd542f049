// A single-channel texture image holding glyph distance fields, filled by a
// shelf packer: glyphs go left to right along rows as tall as the tallest glyph
// placed in them. The image grows (height doubling, up to a limit) when a glyph
// does not fit, which keeps earlier texture coordinates valid only in pixels —
// callers convert to texture coordinates after packing is finished.
#pragma once

#include <cstdint>
#include <vector>

namespace vc {

class SdfAtlas {
 public:
  explicit SdfAtlas(int width = 512, int initialHeight = 256, int maxHeight = 4096);

  // Reserves a w × h block (plus a one-pixel gutter); false when full.
  bool Allocate(int w, int h, int& x, int& y);
  // Copies a w × h block of bytes (rows top first) to (x, y).
  void Blit(int x, int y, int w, int h, const uint8_t* pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows top first; Width() * Height() bytes. Value 128 is the glyph edge.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Bumps whenever pixels change, so a GPU copy knows to re-upload.
  uint32_t Version() const { return version_; }

 private:
  int width_;
  int height_;
  int maxHeight_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  uint32_t version_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace vc
