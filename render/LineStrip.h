// Builds the mesh of a camera-facing strip through a list of points: two
// vertices per point on the centre line, the tangent in the normal stream and
// the signed half width in uv.y; the "Line" shader turns the strip towards
// the camera. Shared by LineRenderer and TrailRenderer; reuses its buffers.
#pragma once

#include "engine/Math.h"

#include <memory>
#include <vector>

namespace vc {

class Mesh;

class LineStrip {
 public:
  LineStrip();
  // points[i] with full width widths[i] and colour colors[i]; `t` runs 0..1
  // along the strip for the texture. Fewer than two points: an empty mesh.
  void Build(const std::vector<Vector3>& points, const std::vector<float>& widths,
             const std::vector<Color>& colors, bool loop);
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> positions_, tangents_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
};

}  // namespace vc
