/*
 * Keeps mesh data in CPU arrays and copies it to GPU buffers only when a draw needs it. Changes to
 * the data raise a version number; BindForDraw compares it with the version last uploaded and, if
 * they differ, packs the streams into interleaved vertices and joins the submesh index lists into
 * one buffer. SubMeshStart and SubMeshIndexCount give a submesh's range in that buffer. Positions
 * must be set before triangles, because indices are checked against the vertex count.
 */
#include "render/Mesh.h"

#include "engine/Log.h"
#include "render/InstanceData.h"
#include "render/gl/Buffer.h"
#include "render/gl/GlApi.h"
#include "render/gl/Program.h"
#include "render/gl/VertexArray.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace vc {

namespace {

// The vertex as uploaded: 12 + 12 + 8 + 4 + 4 + 4 = 44 bytes without padding. The attribute calls
// in BindForDraw take their offsets from this struct, so a new field needs a call there too.
struct PackedVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
  uint8_t bones[4];
  uint8_t weights[4];
};
static_assert(sizeof(PackedVertex) == 44);

// 0.5 becomes 127.5 and rounds to 128; values outside 0..1 are clamped first so they cannot wrap.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

const std::vector<uint32_t> kNoTriangles;

}  // namespace

// The GL side of a mesh. version records the mesh version last uploaded, so a new object starts at
// 0 and gets a full upload.
struct Mesh::Gpu {
  gl::Buffer vertices{gl::Buffer::Kind::Vertex, gl::Buffer::Usage::Static};
  gl::Buffer indices{gl::Buffer::Kind::Index, gl::Buffer::Usage::Static};
  gl::VertexArray vao;
  uint64_t version = 0;
  uint32_t generation = 0;
  bool dynamic = false;
  std::vector<PackedVertex> packed;  // kept to reuse its storage on dynamic meshes
  std::vector<uint8_t> indexBytes;
};

Mesh::Mesh() = default;
Mesh::Mesh(std::string name) : name_(std::move(name)) {}
Mesh::~Mesh() = default;

void Mesh::Changed() { ++version_; }

void Mesh::SetPositions(const std::vector<Vector3>& v) {
  positions_ = v;
  RecalculateBounds();
  Changed();
}
void Mesh::SetNormals(const std::vector<Vector3>& v) {
  normals_ = v;
  Changed();
}
void Mesh::SetUvs(const std::vector<Vector2>& v) {
  uvs_ = v;
  Changed();
}
void Mesh::SetColors(const std::vector<Color>& v) {
  colors_ = v;
  Changed();
}
void Mesh::SetBoneWeights(const std::vector<BoneWeight>& v) {
  boneWeights_ = v;
  Changed();
}
void Mesh::SetBindPoses(const std::vector<Matrix4>& v) {
  bindPoses_ = v;
  Changed();
}

void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<size_t>(std::max(0, count)));
  Changed();
}

void Mesh::SetTriangles(const std::vector<uint32_t>& indices, int subMesh) {
  if (subMesh < 0) return;
  const size_t n = positions_.size();
  // All checks come before the store, so a rejected list leaves the submesh as it was.
  for (uint32_t i : indices)
    if (i >= n) {
      Debug::LogError("Mesh " + name_ + ": triangle index " + std::to_string(i) + " out of " +
                      std::to_string(n) + " vertices");
      return;
    }
  if (indices.size() % 3 != 0) {
    Debug::LogError("Mesh " + name_ + ": index count " + std::to_string(indices.size()) + " is not a multiple of 3");
    return;
  }
  if (static_cast<size_t>(subMesh) >= subMeshes_.size()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
  subMeshes_[static_cast<size_t>(subMesh)] = indices;
  Changed();
}

void Mesh::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  boneWeights_.clear();
  bindPoses_.clear();
  for (auto& s : subMeshes_) s.clear();
  bounds_ = {};
  Changed();
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
  if (subMesh < 0 || static_cast<size_t>(subMesh) >= subMeshes_.size()) return kNoTriangles;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

// Counts in indices, not bytes: with submeshes of 6 and 3 indices, submesh 2 starts at 9. The
// order must match the loop in BindForDraw that joins the lists.
int Mesh::SubMeshStart(int i) const {
  int start = 0;
  for (int k = 0; k < i && k < SubMeshCount(); ++k) start += static_cast<int>(subMeshes_[static_cast<size_t>(k)].size());
  return start;
}

int Mesh::SubMeshIndexCount(int i) const { return static_cast<int>(Triangles(i).size()); }

void Mesh::RecalculateBounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  bounds_ = {positions_[0], positions_[0]};
  for (const Vector3& p : positions_) bounds_.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(positions_.size(), Vector3(0));
  // Relies on stored indices being within positions_. SetTriangles checks that against the
  // positions of the moment, so after shrinking them set the triangles again before coming here.
  for (const auto& tris : subMeshes_)
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const Vector3& a = positions_[tris[t]];
      const Vector3& b = positions_[tris[t + 1]];
      const Vector3& c = positions_[tris[t + 2]];
      const Vector3 face = glm::cross(b - a, c - a);  // length = 2 × area: area weighting for free
      n[tris[t]] += face;
      n[tris[t + 1]] += face;
      n[tris[t + 2]] += face;
    }
  for (auto& v : n) {
    const float len = glm::length(v);
    // Vertices used by no triangle, or only by triangles of zero area, have no sum to normalise
    // and point up instead.
    v = len > 1e-12f ? v / len : Vector3(0, 1, 0);
  }
  normals_ = std::move(n);
  Changed();
}

bool Mesh::BindForDraw(const gl::Buffer& instances, size_t instanceOffset) {
  if (positions_.empty()) return false;
  // GL objects do not outlive their context, so when the generation has changed everything is
  // built again from the CPU arrays.
  if (!gpu_ || gpu_->generation != gl::ContextGeneration()) {
    gpu_ = std::make_unique<Gpu>();
    gpu_->generation = gl::ContextGeneration();
  }
  Gpu& g = *gpu_;
  const bool upload = g.version != version_;
  if (upload) {
    // Usage is given when a buffer is constructed, so a change of the dynamic flag needs new
    // buffers; both are filled again below.
    if (dynamic_ != g.dynamic) {
      const auto usage = dynamic_ ? gl::Buffer::Usage::Dynamic : gl::Buffer::Usage::Static;
      g.vertices = gl::Buffer(gl::Buffer::Kind::Vertex, usage);
      g.indices = gl::Buffer(gl::Buffer::Kind::Index, usage);
      g.dynamic = dynamic_;
    }
    const size_t n = positions_.size();
    g.packed.resize(n);
    for (size_t i = 0; i < n; ++i) {
      PackedVertex& v = g.packed[i];
      const Vector3& p = positions_[i];
      const Vector3 nn = i < normals_.size() ? normals_[i] : Vector3(0, 1, 0);
      const Vector2 uv = i < uvs_.size() ? uvs_[i] : Vector2(0);
      const Color c = i < colors_.size() ? colors_[i] : Color::White();
      v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
      v.normal[0] = nn.x, v.normal[1] = nn.y, v.normal[2] = nn.z;
      v.uv[0] = uv.x, v.uv[1] = uv.y;
      v.color[0] = Byte(c.r), v.color[1] = Byte(c.g), v.color[2] = Byte(c.b), v.color[3] = Byte(c.a);
      BoneWeight w = i < boneWeights_.size() ? boneWeights_[i] : BoneWeight{};
      for (int k = 0; k < 4; ++k) {
        v.bones[k] = w.index[k];
        v.weights[k] = Byte(w.weight[k]);
      }
    }
    const bool wide = Uses32BitIndices();
    size_t total = 0;
    for (auto& s : subMeshes_) total += s.size();
    g.indexBytes.resize(total * (wide ? 4 : 2));
    size_t at = 0;
    for (auto& s : subMeshes_)
      for (uint32_t idx : s) {
        if (wide) {
          std::memcpy(&g.indexBytes[at], &idx, 4);
          at += 4;
        } else {
          // Keeps the value only while the index fits 16 bits; Uses32BitIndices has to be true for
          // larger ones.
          const uint16_t i16 = static_cast<uint16_t>(idx);
          std::memcpy(&g.indexBytes[at], &i16, 2);
          at += 2;
        }
      }
    g.vertices.Upload(g.packed.data(), g.packed.size() * sizeof(PackedVertex));
    // In GL the index buffer binding is part of the vertex array's state, so the array is bound
    // before the indices are uploaded.
    g.vao.Bind();
    g.indices.Upload(g.indexBytes.data(), g.indexBytes.size());
    using T = gl::VertexArray::Type;
    const int stride = sizeof(PackedVertex);
    g.vao.Attribute(gl::kPosition, g.vertices, 3, T::Float, false, stride, offsetof(PackedVertex, position));
    g.vao.Attribute(gl::kNormal, g.vertices, 3, T::Float, false, stride, offsetof(PackedVertex, normal));
    g.vao.Attribute(gl::kUv, g.vertices, 2, T::Float, false, stride, offsetof(PackedVertex, uv));
    // Normalised, so bytes 0..255 arrive as 0..1, undoing Byte(). The bone indices below are not,
    // since they must stay whole numbers.
    g.vao.Attribute(gl::kColor, g.vertices, 4, T::UnsignedByte, true, stride, offsetof(PackedVertex, color));
    g.vao.Attribute(gl::kBoneIndices, g.vertices, 4, T::UnsignedByte, false, stride, offsetof(PackedVertex, bones));
    g.vao.Attribute(gl::kBoneWeights, g.vertices, 4, T::UnsignedByte, true, stride, offsetof(PackedVertex, weights));
    g.version = version_;
  } else {
    g.vao.Bind();
  }
  using T = gl::VertexArray::Type;
  // Instance attributes are set on every call because the buffer and offset can differ per draw.
  // The matrix fills four slots 16 bytes apart: with instanceOffset 192, column 2 starts at 192 +
  // 32 = 224. The final argument 1 advances the data once per instance instead of once per vertex.
  const int stride = sizeof(InstanceData);
  const int base = static_cast<int>(instanceOffset);
  for (int c = 0; c < 4; ++c)
    g.vao.Attribute(gl::kInstanceModel0 + c, instances, 4, T::Float, false, stride, base + c * 16, 1);
  g.vao.Attribute(gl::kInstanceColor, instances, 4, T::Float, false, stride, base + 64, 1);
  g.vao.Attribute(gl::kInstanceExtra, instances, 4, T::Float, false, stride, base + 80, 1);
  return true;
}

}  // namespace vc
