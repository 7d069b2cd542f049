/*
 * Keeps a flat registry of enabled renderables and gives each one its own materials on request.
 * OnEnable and OnDisable add and remove entries through registryIndex_, which is -1 while
 * unregistered. ownCopy_ runs parallel to materials_: the non-const getters clone a slot whose
 * flag is 0 and then set the flag, and assigning a shared material clears it.
 */
#include "render/Renderable.h"

#include "render/Material.h"

namespace vc {

namespace {
std::vector<Renderable*>& Registry() {
  static std::vector<Renderable*> all;
  return all;
}
}  // namespace

Renderable::~Renderable() {
  // Normally OnDisable has already run; this covers a component deleted
  // without it.
  if (registryIndex_ >= 0) OnDisable();
}

std::shared_ptr<Material> Renderable::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderable::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.push_back(0);
  } else {
    materials_[0] = std::move(material);
    ownCopy_[0] = 0;
  }
}

void Renderable::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownCopy_.assign(materials_.size(), 0);
}

Material* Renderable::GetMaterial() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  if (!ownCopy_[0]) {
    materials_[0] = materials_[0]->Clone();
    ownCopy_[0] = 1;
  }
  return materials_[0].get();
}

const std::vector<std::shared_ptr<Material>>& Renderable::GetMaterials() {
  for (size_t i = 0; i < materials_.size(); ++i)
    if (materials_[i] && !ownCopy_[i]) {
      materials_[i] = materials_[i]->Clone();
      ownCopy_[i] = 1;
    }
  return materials_;
}

Color Renderable::GetColor() const {
  for (const auto& m : materials_)
    if (m) return m->MainColor();
  return Color::White();
}

// Goes through GetMaterials(), so shared assets keep their colour and only this renderer's clones
// change.
void Renderable::SetColor(const Color& color) {
  for (const auto& m : GetMaterials())
    if (m) m->SetMainColor(color);
}

std::vector<std::shared_ptr<MaterialProperties>> Renderable::GetMaterials(bool shared) {
  const auto& list = shared ? materials_ : GetMaterials();
  return {list.begin(), list.end()};
}

bool Renderable::WorldBounds(Aabb&) const { return false; }

const std::vector<Renderable*>& Renderable::All() { return Registry(); }

void Renderable::OnEnable() {
  if (registryIndex_ >= 0) return;
  auto& r = Registry();
  registryIndex_ = static_cast<int>(r.size());
  r.push_back(this);
}

void Renderable::OnDisable() {
  if (registryIndex_ < 0) return;
  auto& r = Registry();
  // Swap-remove: O(1), order does not matter (the renderer sorts).
  Renderable* last = r.back();
  // Removing A from [A, B, C] moves C to slot 0 and leaves [C, B]. If this object is the last
  // entry, both writes hit the object itself, so registryIndex_ may become -1 only afterwards.
  r[static_cast<size_t>(registryIndex_)] = last;
  last->registryIndex_ = registryIndex_;
  r.pop_back();
  registryIndex_ = -1;
}

// The returned reference is valid only until out grows again, so finish filling one item before
// adding the next.
DrawItem& Renderable::AddItem(std::vector<DrawItem>& out, const CameraView& view, Material* material,
                              const Vector3& worldCenter) const {
  DrawItem& item = out.emplace_back();
  item.material = material;
  item.sortingOrder = sortingOrder_;
  // Depth is measured along the view axis, not as straight-line distance: seen from the origin
  // along +Z, a centre at (3, 0, 10) has depth 10.
  item.depth = glm::dot(worldCenter - view.position, view.forward);
  return item;
}

}  // namespace vc
