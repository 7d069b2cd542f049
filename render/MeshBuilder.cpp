/*
 * Collects vertices in parallel arrays and triangles as one index list, then copies both into a
 * new Mesh. Vertex and Append grow the vertex arrays together, so one index is valid in each of
 * them. Build leaves the arrays filled and can be called again.
 */
#include "render/MeshBuilder.h"

namespace vc {

uint32_t MeshBuilder::Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
  positions_.push_back(p);
  const float len = glm::length(n);
  normals_.push_back(len > 1e-8f ? n / len : Vector3(0, 1, 0));
  uvs_.push_back(uv);
  colors_.push_back(color_);
  BoneWeight w;
  w.index[0] = static_cast<uint8_t>(bone_);
  weights_.push_back(w);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vector3& pa = positions_[a];
  const Vector3 face = glm::cross(positions_[b] - pa, positions_[c] - pa);
  if (glm::dot(face, face) < 1e-14f) return;  // degenerate (pole of a sphere)
  const Vector3 avg = normals_[a] + normals_[b] + normals_[c];
  // Swapping b and c reverses the cross product, so callers may pass the corners in either order.
  if (glm::dot(face, avg) < 0) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::Append(const MeshBuilder& o, const Matrix4& m) {
  const uint32_t base = VertexCount();
  // The inverse transpose keeps normals perpendicular under uneven scale; a transform with a zero
  // scale has no inverse.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  for (size_t i = 0; i < o.positions_.size(); ++i) {
    positions_.push_back(Vector3(m * Vector4(o.positions_[i], 1.0f)));
    normals_.push_back(glm::normalize(nm * o.normals_[i]));
    uvs_.push_back(o.uvs_[i]);
    colors_.push_back(o.colors_[i]);
    weights_.push_back(o.weights_[i]);
  }
  // A mirroring transform reverses the winding, so two corners are swapped back.
  const bool flip = glm::determinant(glm::mat3(m)) < 0;
  for (size_t i = 0; i + 2 < o.indices_.size(); i += 3) {
    uint32_t a = o.indices_[i] + base, b = o.indices_[i + 1] + base, c = o.indices_[i + 2] + base;
    if (flip) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
}

std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) const {
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetPositions(positions_);
  mesh->SetNormals(normals_);
  mesh->SetUvs(uvs_);
  mesh->SetColors(colors_);
  mesh->SetBoneWeights(weights_);
  mesh->SetTriangles(indices_, 0);
  return mesh;
}

}  // namespace vc
