/*
 * Turns a glyph outline into bytes that say how far each pixel centre lies from the edge and on
 * which side. The outline calls flatten lines and curves into one list of segments, and Generate
 * reads that list twice: once for the nearest distance and once per row for the winding sign. Call
 * Clear before a new outline and start each contour with MoveTo, since the pen position and the
 * list carry over between calls.
 */
#include "render/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

constexpr float kFlatness = 0.01f;  // largest distance of a flattened segment from its curve, pixels
constexpr int kMaxSubdivisions = 64;

float SegmentDistance2(float px, float py, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float length2 = dx * dx + dy * dy;
  // The projection is clamped to the segment's ends: for point (5,5) and segment (0,0)-(4,0), t =
  // 20/16 becomes 1 and the result is 1 + 25 = 26. It stays squared so that Generate takes one
  // root per pixel, not one per segment.
  float t = length2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / length2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
  return ex * ex + ey * ey;
}

// Pieces needed so a curve whose control polygon bends by `deviation` stays
// within kFlatness of its chords.
int Subdivisions(float deviation) {
  // Pieces grow with the square root of the bend: a deviation of 1 gives sqrt(12.5) = 3.5, so 4
  // pieces. A straight curve still needs 1 to reach its end point.
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(deviation / (8 * kFlatness)))), 1, kMaxSubdivisions);
}

}  // namespace

void DistanceField::Clear() {
  segments_.clear();
  // Drops an unfinished contour without adding its closing segment.
  open_ = false;
}

void DistanceField::CloseContour() {
  if (open_ && (penX_ != startX_ || penY_ != startY_)) segments_.push_back({penX_, penY_, startX_, startY_});
  open_ = false;
}

void DistanceField::MoveTo(float x, float y) {
  CloseContour();
  startX_ = penX_ = x;
  startY_ = penY_ = y;
  open_ = true;
}

void DistanceField::LineTo(float x, float y) {
  if (x != penX_ || y != penY_) segments_.push_back({penX_, penY_, x, y});
  penX_ = x;
  penY_ = y;
}

void DistanceField::QuadTo(float cx, float cy, float x, float y) {
  const float x0 = penX_, y0 = penY_;
  const int n = Subdivisions(std::hypot(x0 - 2 * cx + x, y0 - 2 * cy + y));
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / n, u = 1 - t;
    LineTo(u * u * x0 + 2 * u * t * cx + t * t * x, u * u * y0 + 2 * u * t * cy + t * t * y);
  }
}

void DistanceField::CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
  const float x0 = penX_, y0 = penY_;
  const float deviation = std::max(std::hypot(x0 - 2 * c1x + c2x, y0 - 2 * c1y + c2y),
                                   std::hypot(c1x - 2 * c2x + x, c1y - 2 * c2y + y));
  const int n = Subdivisions(1.5f * deviation);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / n, u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    LineTo(a * x0 + b * c1x + c * c2x + d * x, a * y0 + b * c1y + c * c2y + d * y);
  }
}

void DistanceField::Generate(int w, int h, float spread, std::vector<uint8_t>& out) {
  CloseContour();
  out.assign(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), 0);
  if (w <= 0 || h <= 0) return;
  spread = std::max(spread, 1e-3f);
  distance2_.assign(out.size(), spread * spread);

  // Each segment stamps its distance into the band of pixels around it.
  for (const Segment& s : segments_) {
    // Pixel x has its centre at x + 0.5, hence the extra half. A segment wholly outside the bitmap
    // yields an empty range.
    const int xa = std::max(0, static_cast<int>(std::floor(std::min(s.x0, s.x1) - spread - 0.5f)));
    const int xb = std::min(w - 1, static_cast<int>(std::ceil(std::max(s.x0, s.x1) + spread - 0.5f)));
    const int ya = std::max(0, static_cast<int>(std::floor(std::min(s.y0, s.y1) - spread - 0.5f)));
    const int yb = std::min(h - 1, static_cast<int>(std::ceil(std::max(s.y0, s.y1) + spread - 0.5f)));
    for (int y = ya; y <= yb; ++y) {
      float* row = &distance2_[static_cast<size_t>(y) * w];
      for (int x = xa; x <= xb; ++x) row[x] = std::min(row[x], SegmentDistance2(x + 0.5f, y + 0.5f, s.x0, s.y0, s.x1, s.y1));
    }
  }

  // With spread 5, a centre 2 pixels inside gives 128 + 2 * 25.6 = 179.
  const float toValue = 128.0f / spread;
  for (int y = 0; y < h; ++y) {
    // Where the row's centre line crosses the outline, and in which direction.
    const float cy = y + 0.5f;
    crossings_.clear();
    for (const Segment& s : segments_) {
      if (s.y0 == s.y1) continue;
      const bool down = s.y1 > s.y0;
      const float lo = down ? s.y0 : s.y1, hi = down ? s.y1 : s.y0;
      if (cy < lo || cy >= hi) continue;  // half-open, so a shared vertex counts once
      crossings_.push_back({s.x0 + (cy - s.y0) * (s.x1 - s.x0) / (s.y1 - s.y0), down ? 1 : -1});
    }
    std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    size_t next = 0;
    int winding = 0;
    for (int x = 0; x < w; ++x) {
      // Crossings are sorted and cx only grows, so next never has to move back within a row.
      const float cx = x + 0.5f;
      while (next < crossings_.size() && crossings_[next].x <= cx) winding += crossings_[next++].direction;
      const size_t i = static_cast<size_t>(y) * w + x;
      const float d = std::sqrt(distance2_[i]) * (winding != 0 ? 1.0f : -1.0f);
      out[i] = static_cast<uint8_t>(std::clamp(std::lround(128.0f + d * toValue), 0L, 255L));
    }
  }
}

}  // namespace vc
