/*
 * Packs glyph images into one sheet with a byte per pixel and counts the changes made to it.
 * Allocate hands out a position and may enlarge the buffer; Blit then writes the glyph's bytes
 * there and touches no packing state. New shelves open below the current one, so space left on a
 * closed shelf is not used again.
 */
#include "render/text/SdfAtlas.h"

#include <algorithm>
#include <cstring>

namespace vc {

namespace {
constexpr int kGutter = 1;  // keeps bilinear filtering from bleeding between glyphs
}

SdfAtlas::SdfAtlas(int width, int initialHeight, int maxHeight)
    : width_(std::max(1, width)),
      height_(std::max(1, initialHeight)),
      maxHeight_(std::max(height_, maxHeight)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

bool SdfAtlas::Allocate(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w + kGutter > width_) return false;
  if (shelfX_ + w + kGutter > width_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  const int needed = shelfY_ + std::max(shelfHeight_, h + kGutter);
  if (needed > maxHeight_) return false;
  if (needed > height_) {
    int grown = height_;
    while (grown < needed) grown *= 2;
    height_ = std::min(grown, maxHeight_);
    // The width never changes, so resizing only appends zeroed rows and existing glyphs keep their
    // pixel positions.
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);
    ++version_;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kGutter;
  shelfHeight_ = std::max(shelfHeight_, h + kGutter);
  return true;
}

void SdfAtlas::Blit(int x, int y, int w, int h, const uint8_t* pixels) {
  if (!pixels || x < 0 || y < 0 || x + w > width_ || y + h > height_) return;
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels_[static_cast<size_t>(y + row) * width_ + x], pixels + static_cast<size_t>(row) * w, w);
  ++version_;
}

}  // namespace vc
