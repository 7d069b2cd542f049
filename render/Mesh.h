// Mesh: vertex streams (positions, normals, uvs, colours, bone weights),
// triangle lists per sub-mesh (one material slot each) and the bind poses of
// a skinned mesh. Data lives on the CPU and is sent to the GPU, interleaved,
// the first time the mesh is drawn after a change. Triangles are clockwise
// seen from their front (left-handed world), so cross(b - a, c - a) points
// out of the front face.
#pragma once

#include "engine/Math.h"
#include "render/Aabb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vc {

namespace gl {
class Buffer;
}

struct BoneWeight {
  uint8_t index[4] = {0, 0, 0, 0};
  float weight[4] = {1, 0, 0, 0};  // sums to 1
};

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // Setters copy into storage kept between calls, so re-filling a streamed
  // mesh each frame does not allocate. Streams other than positions may be empty (defaults: up normal, zero uv,
  // white colour, bone 0 with weight 1) or as long as the positions.
  void SetPositions(const std::vector<Vector3>& v);
  void SetNormals(const std::vector<Vector3>& v);
  void SetUvs(const std::vector<Vector2>& v);
  void SetColors(const std::vector<Color>& v);
  void SetBoneWeights(const std::vector<BoneWeight>& v);
  void SetBindPoses(const std::vector<Matrix4>& v);  // inverse bind matrices, one per bone
  // Triangles of one sub-mesh; out-of-range indices drop the whole call (logged).
  void SetTriangles(const std::vector<uint32_t>& indices, int subMesh = 0);
  void SetSubMeshCount(int count);
  void Clear();

  const std::vector<Vector3>& Positions() const { return positions_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  const std::vector<Vector2>& Uvs() const { return uvs_; }
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
  const std::vector<Matrix4>& BindPoses() const { return bindPoses_; }
  const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  int VertexCount() const { return static_cast<int>(positions_.size()); }

  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();
  const Aabb& Bounds() const { return bounds_; }
  uint64_t Version() const { return version_; }
  // Streamed meshes (lines, trails, text) use dynamic GPU storage.
  void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

  // Renderer only: uploads if needed, binds the vertex array and points the
  // per-instance attributes at `instances` from byte `instanceOffset`.
  // Returns false when there is nothing to draw.
  bool BindForDraw(const gl::Buffer& instances, size_t instanceOffset);
  // Offset of sub-mesh `i` in the index buffer, in indices, and its count.
  int SubMeshStart(int i) const;
  int SubMeshIndexCount(int i) const;
  bool Uses32BitIndices() const { return positions_.size() > 65535; }

 private:
  struct Gpu;
  void Changed();
  void RecalculateBounds();

  std::string name_;
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4> bindPoses_;
  std::vector<std::vector<uint32_t>> subMeshes_;
  Aabb bounds_;
  uint64_t version_ = 1;
  bool dynamic_ = false;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace vc
