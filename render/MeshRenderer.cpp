/*
 * Gives the renderer its world bounds and turns the mesh into one DrawItem per sub-mesh that has
 * both a material and indices.
 */
#include "render/MeshRenderer.h"

#include "engine/Transform.h"
#include "render/Material.h"
#include "render/Mesh.h"

namespace vc {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  SetSharedMaterial(std::move(material));
}

bool MeshRenderer::WorldBounds(Aabb& out) const {
  if (!mesh_) return false;
  out = mesh_->Bounds().Transformed(GetTransform()->LocalToWorldMatrix());
  return true;
}

void MeshRenderer::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  if (!mesh_ || mesh_->VertexCount() == 0) return;
  const Matrix4& model = GetTransform()->LocalToWorldMatrix();
  // One centre, that of the whole mesh, serves all its sub-meshes.
  const Vector3 center = Vector3(model * Vector4(mesh_->Bounds().Center(), 1.0f));
  // A negative determinant means the transform mirrors, which reverses the winding of the
  // triangles.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  const auto& mats = SharedMaterials();
  // The shorter list decides: 3 sub-meshes with 2 materials draw sub-meshes 0 and 1.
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
    item.mirrored = mirrored;
  }
}

}  // namespace vc
