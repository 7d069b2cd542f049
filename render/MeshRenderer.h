// MeshRenderer: draws a mesh at its object's transform, sub-mesh i with
// material slot i (sub-meshes without a material are skipped). Renderers that
// share a mesh and a material — or materials that differ only in their main
// colour — are drawn together in one instanced call.
#pragma once

#include "render/Renderable.h"

#include <memory>

namespace vc {

class Mesh;

class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  bool WorldBounds(Aabb& out) const override;
  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace vc
