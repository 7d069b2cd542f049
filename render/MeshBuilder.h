// Helper for generating meshes: vertices with normals, uvs and bone weights,
// and triangles that are turned to agree with their vertices' normals, so a
// generator only has to get the normals right.
#pragma once

#include "render/Mesh.h"

#include <memory>
#include <vector>

namespace vc {

class MeshBuilder {
 public:
  uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv = {0, 0});
  uint32_t VertexCount() const { return static_cast<uint32_t>(positions_.size()); }
  // Sets the bone of every vertex added from now on (weight 1).
  void SetBone(int bone) { bone_ = bone; }
  void SetColor(const Color& c) { color_ = c; }
  // A triangle facing the way its vertices' normals point.
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  // Quad a-b-c-d around its edge.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // Appends a transformed copy of another builder's geometry.
  void Append(const MeshBuilder& other, const Matrix4& transform);
  std::shared_ptr<Mesh> Build(const std::string& name) const;

  const std::vector<Vector3>& Positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> weights_;
  std::vector<uint32_t> indices_;
  int bone_ = 0;
  Color color_ = Color::White();
};

}  // namespace vc
