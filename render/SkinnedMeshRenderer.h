// SkinnedMeshRenderer: a mesh deformed on the GPU by up to kMaxBones bones.
// Bone i is a Transform; its world matrix times the mesh's bind pose i moves
// the vertices weighted to it. A bone that is gone (destroyed) falls back to
// the renderer's own transform, so the mesh stays whole. Skinned meshes are
// not instanced: each draws on its own.
#pragma once

#include "engine/Object.h"
#include "render/Renderable.h"

#include <memory>
#include <vector>

namespace vc {

class Mesh;
class Transform;

class SkinnedMeshRenderer : public Renderable {
 public:
  static constexpr int kMaxBones = 32;

  SkinnedMeshRenderer() = default;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  void SetBones(const std::vector<Transform*>& bones);
  int BoneCount() const { return static_cast<int>(bones_.size()); }
  Transform* Bone(int i) const;
  Transform* RootBone() const { return root_.Get(); }
  void SetRootBone(Transform* root) { root_.Reset(root); }

  // The skinning matrices of the current pose (bone world × bind pose).
  const std::vector<Matrix4>& ComputePalette();

  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> root_;
  std::vector<Matrix4> palette_;
  bool warned_ = false;
};

}  // namespace vc
