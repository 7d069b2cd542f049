// Renderable: the base of every component that draws in the 3D world (mesh,
// skinned mesh, particles, lines, trails, sprites, 3D text). It holds the
// material slots and registers itself with the renderer while active and
// enabled, so each frame the renderer walks a flat list instead of the scene.
//
// Materials: SharedMaterials() are the assets as assigned (shared with every
// renderer using them). GetMaterial()/GetMaterials() return this renderer's
// own copies, made from the shared ones on first request and kept until a
// new shared material is assigned to that slot.
//
// Subclasses that override OnEnable/OnDisable must call these versions.
#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "render/Aabb.h"
#include "render/DrawItem.h"

#include <memory>
#include <vector>

namespace vc {

class Material;

class Renderable : public Component, public Graphic, public MaterialRenderer {
 public:
  ~Renderable() override;

  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  std::shared_ptr<Material> SharedMaterial() const;  // slot 0 or null
  void SetSharedMaterial(std::shared_ptr<Material> material);  // slot 0 (one slot when empty)
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of slot 0 (null when there is no material).
  Material* GetMaterial();
  // Own copies of every slot.
  const std::vector<std::shared_ptr<Material>>& GetMaterials();
  int MaterialCount() const { return static_cast<int>(materials_.size()); }

  // Transparent draws of equal queue sort by this first, then back to front.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Graphic: the main colour of the first material; writing sets it on this
  // renderer's own copy of every material.
  Color GetColor() const override;
  void SetColor(const Color& color) override;
  GraphicKind GetGraphicKind() const override { return GraphicKind::Renderer; }

  // MaterialRenderer.
  std::vector<std::shared_ptr<MaterialProperties>> GetMaterials(bool shared) override;
  int SharedMaterialCount() const override { return MaterialCount(); }

  // Renderer side. World bounds for culling; false = never culled.
  virtual bool WorldBounds(Aabb& out) const;
  virtual void Collect(std::vector<DrawItem>& out, const CameraView& view) = 0;
  static const std::vector<Renderable*>& All();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderable() = default;
  // Item defaults from this renderer: material slot, sorting, depth.
  DrawItem& AddItem(std::vector<DrawItem>& out, const CameraView& view, Material* material,
                    const Vector3& worldCenter) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<uint8_t> ownCopy_;  // per slot: materials_[i] is this renderer's copy
  int sortingOrder_ = 0;
  int registryIndex_ = -1;
};

}  // namespace vc
