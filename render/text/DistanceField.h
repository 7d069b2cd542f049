// Signed distance fields straight from a glyph's outline. The outline (lines
// and quadratic or cubic curves, flattened to short segments well under a
// hundredth of a pixel off the curve) is kept in pixel space; each segment
// then stamps the exact distance to itself into the pixels within `spread` of
// it, so the cost follows the outline's length rather than pixels × segments,
// and pixels farther away simply saturate. Inside or outside comes from the
// non-zero winding rule along each pixel row's centre line, as TrueType fills.
#pragma once

#include <cstdint>
#include <vector>

namespace vc {

class DistanceField {
 public:
  // Outline in output pixels, x right, y down. Contours close themselves.
  void Clear();
  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void QuadTo(float cx, float cy, float x, float y);
  void CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);

  // Writes w × h bytes, rows top first: 128 on the outline, 128 ± 128 · d / spread
  // for pixel centres d pixels inside (+) or outside (−), clamped to 0..255.
  void Generate(int w, int h, float spread, std::vector<uint8_t>& out);

  int SegmentCount() const { return static_cast<int>(segments_.size()); }

 private:
  struct Segment {
    float x0, y0, x1, y1;
  };
  struct Crossing {
    float x;
    int direction;
  };
  void CloseContour();

  std::vector<Segment> segments_;
  float startX_ = 0, startY_ = 0, penX_ = 0, penY_ = 0;
  bool open_ = false;
  std::vector<float> distance2_;  // scratch, reused between glyphs
  std::vector<Crossing> crossings_;
};

}  // namespace vc
