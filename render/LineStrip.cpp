/*
 * Expands a polyline into pairs of vertices joined by two triangles per segment, then hands the
 * streams to one dynamic mesh that is refilled on each Build. With fewer than two points the
 * cleared buffers are still sent, which empties the mesh.
 */
#include "render/LineStrip.h"

#include "render/Mesh.h"

namespace vc {

LineStrip::LineStrip() : mesh_(std::make_shared<Mesh>("LineStrip")) { mesh_->SetDynamic(true); }

void LineStrip::Build(const std::vector<Vector3>& pts, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool loop) {
  positions_.clear();
  tangents_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  const size_t n = pts.size();
  if (n >= 2) {
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += glm::length(pts[i] - pts[i - 1]);
    if (loop) total += glm::length(pts[0] - pts[n - 1]);
    float along = 0;
    const size_t count = loop ? n + 1 : n;  // a loop repeats its first point at the end
    for (size_t k = 0; k < count; ++k) {
      const size_t i = k % n;
      if (k > 0) along += glm::length(pts[i] - pts[(k - 1) % n]);
      const Vector3& prev = (k == 0) ? (loop ? pts[n - 1] : pts[0]) : pts[(k - 1) % n];
      // In a loop of 3 points, k = 0 and k = 3 both take point 2 as prev and point 1 as next, so
      // the two ends of the seam share one tangent.
      const Vector3& next = (k + 1 >= count) ? (loop ? pts[1 % n] : pts[n - 1]) : pts[(k + 1) % n];
      Vector3 tangent = next - prev;
      // Neighbours at the same place give no direction, so a fixed one keeps the tangent non-zero.
      if (glm::dot(tangent, tangent) < 1e-12f) tangent = Vector3(1, 0, 0);
      const float half = 0.5f * (i < widths.size() ? widths[i] : 1.0f);
      const Color c = i < colors.size() ? colors[i] : Color::White();
      const float t = total > 0 ? along / total : 0;
      for (int side = 0; side < 2; ++side) {
        positions_.push_back(pts[i]);
        tangents_.push_back(tangent);
        uvs_.push_back({t, side ? half : -half});
        colors_.push_back(c);
      }
      if (k > 0) {
        const uint32_t a = static_cast<uint32_t>(2 * (k - 1));
        // Segment k = 1 joins vertices 0 to 3 as (0, 2, 1) and (1, 2, 3).
        indices_.insert(indices_.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
      }
    }
  }
  // Positions go first because SetTriangles rejects indices beyond the current vertex count.
  mesh_->SetPositions(positions_);
  mesh_->SetNormals(tangents_);
  mesh_->SetUvs(uvs_);
  mesh_->SetColors(colors_);
  mesh_->SetTriangles(indices_, 0);
}

}  // namespace vc
