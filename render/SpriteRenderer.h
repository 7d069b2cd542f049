// SpriteRenderer: a textured quad of a sprite's size (world units from its
// pixels per unit), centred on the sprite's pivot, in the object's XY plane,
// facing -Z. Sprites of the same texture and material draw in one instanced
// call; each carries its own colour and uv rectangle.
#pragma once

#include "render/Renderable.h"
#include "render/Sprite.h"

#include <memory>

namespace vc {

class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  Color GetColor() const override { return color_; }
  void SetColor(const Color& c) override { color_ = c; }
  GraphicKind GetGraphicKind() const override { return GraphicKind::Sprite; }

  bool WorldBounds(Aabb& out) const override;
  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  Matrix4 QuadMatrix() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  // The material as assigned, with the sprite's texture: rebuilt when either changes.
  std::shared_ptr<Material> textured_;
  const Material* texturedFrom_ = nullptr;
  uint64_t texturedVersion_ = 0;
};

}  // namespace vc
