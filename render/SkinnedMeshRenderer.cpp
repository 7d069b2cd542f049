/*
 * Turns the bones' current transforms into a matrix palette and emits one draw item per usable
 * submesh. Collect refreshes the palette each time, and all the items of one renderer share it.
 */
#include "render/SkinnedMeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "render/Material.h"
#include "render/Mesh.h"

namespace vc {

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.clear();
  for (Transform* b : bones) bones_.emplace_back(b);
  palette_.reserve(bones_.size());
}

Transform* SkinnedMeshRenderer::Bone(int i) const {
  return i >= 0 && i < BoneCount() ? bones_[static_cast<size_t>(i)].Get() : nullptr;
}

// Yields one matrix per bind pose, not per bone: surplus bones are ignored. Without a mesh the
// palette is empty.
const std::vector<Matrix4>& SkinnedMeshRenderer::ComputePalette() {
  palette_.clear();
  if (!mesh_) return palette_;
  const auto& bind = mesh_->BindPoses();
  const Matrix4& self = GetTransform()->LocalToWorldMatrix();
  for (size_t i = 0; i < bind.size(); ++i) {
    Transform* b = i < bones_.size() ? bones_[i].Get() : nullptr;
    // Without its bone, a vertex keeps its bind position relative to the renderer.
    palette_.push_back(b ? b->LocalToWorldMatrix() * bind[i] : self);
  }
  return palette_;
}

void SkinnedMeshRenderer::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  if (!mesh_ || mesh_->VertexCount() == 0) return;
  if (static_cast<int>(mesh_->BindPoses().size()) > kMaxBones) {
    if (!warned_)
      Debug::LogError("SkinnedMeshRenderer " + GetGameObject()->Name() + ": " +
                      std::to_string(mesh_->BindPoses().size()) + " bones, at most " + std::to_string(kMaxBones));
    // Keeps the error to one line per renderer instead of one per Collect.
    warned_ = true;
    return;
  }
  ComputePalette();
  Transform* rootBone = root_.Get();
  // The root bone, when set, supplies the sorting centre and the mirror test in place of the
  // renderer's own transform.
  const Matrix4& model = (rootBone ? rootBone : GetTransform())->LocalToWorldMatrix();
  const Vector3 center(model[3]);
  // Winding follows the skinned result; a mirrored rig mirrors every bone.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  const auto& mats = SharedMaterials();
  // Submeshes beyond the material list are not drawn: three submeshes with two materials draw the
  // first two.
  const int n = std::min(mesh_->SubMeshCount(), static_cast<int>(mats.size()));
  for (int i = 0; i < n; ++i) {
    Material* m = mats[static_cast<size_t>(i)].get();
    if (!m || mesh_->SubMeshIndexCount(i) == 0) continue;
    DrawItem& item = AddItem(out, view, m, center);
    item.mesh = mesh_.get();
    item.subMesh = i;
    item.instance.model = model;
    const Color c = m->MainColor();
    item.instance.color = {c.r, c.g, c.b, c.a};
    // The item points into palette_, so it is good only until the next ComputePalette or the end
    // of this renderer.
    item.bones = palette_.data();
    item.boneCount = static_cast<int>(palette_.size());
    item.mirrored = mirrored;
  }
}

}  // namespace vc
