/*
 * Draws a sprite as one shared unit quad, stretched and shifted by a per-object matrix.
 * WorldBounds and Collect both take that matrix from QuadMatrix, so culling and drawing agree, and
 * both check for a sprite first because QuadMatrix dereferences it.
 */
#include "render/SpriteRenderer.h"

#include "engine/Transform.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshFactory.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vc {

namespace {
const std::shared_ptr<Material>& DefaultSpriteMaterial() {
  static const std::shared_ptr<Material> m = Material::Create("Sprite", "Default-Sprite");
  return m;
}
const std::shared_ptr<Mesh>& QuadMesh() {
  static const std::shared_ptr<Mesh> quad = MeshFactory::Quad();
  return quad;
}
}  // namespace

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultSpriteMaterial()); }
SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> sprite) : SpriteRenderer() { sprite_ = std::move(sprite); }

Matrix4 SpriteRenderer::QuadMatrix() const {
  const Vector2 size = sprite_->WorldSize();
  // The unit quad spans -0.5..0.5; move it so the pivot sits on the origin.
  const Vector3 offset((0.5f - sprite_->pivot.x) * size.x, (0.5f - sprite_->pivot.y) * size.y, 0);
  // Applied right to left: scale, pivot offset, object transform. A 2x1 sprite with pivot (0, 0.5)
  // gets offset x = 1 and spans 0..2.
  return glm::scale(glm::translate(GetTransform()->LocalToWorldMatrix(), offset), Vector3(size, 1.0f));
}

bool SpriteRenderer::WorldBounds(Aabb& out) const {
  if (!sprite_) return false;
  out = Aabb{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(QuadMatrix());
  return true;
}

void SpriteRenderer::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  const auto& base = SharedMaterial();
  if (!sprite_ || !base) return;
  // Work on a clone, so the sprite's texture never lands in the shared material. Comparing
  // textures here is what notices SetSprite, which sets no flag.
  if (!textured_ || texturedFrom_ != base.get() || texturedVersion_ != base->Version() ||
      textured_->MainTexture() != sprite_->texture) {
    textured_ = base->Clone();
    textured_->SetMainTexture(sprite_->texture);
    texturedFrom_ = base.get();
    texturedVersion_ = base->Version();
  }
  const Matrix4 model = QuadMatrix();
  DrawItem& item = AddItem(out, view, textured_.get(), Vector3(model[3]));
  item.mesh = QuadMesh().get();
  item.instance.model = model;
  const Color c = color_ * base->MainColor();
  item.instance.color = {c.r, c.g, c.b, c.a};
  Vector4 uv = sprite_->UvRect();
  // Start at the far edge and step backwards: x 0.25 with width 0.5 becomes x 0.75 with width
  // -0.5.
  if (flipX_) uv.x += uv.z, uv.z = -uv.z;
  if (flipY_) uv.y += uv.w, uv.w = -uv.w;
  item.instance.extra = uv;
}

}  // namespace vc
