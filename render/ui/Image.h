// Image: a rectangle of colour or of a sprite. Without a sprite it is drawn
// procedurally — optionally with rounded corners and as an outline only — so
// panels, buttons and bars need no texture and stay sharp at any size. With a
// sprite it is drawn whole (Simple), nine-sliced by the sprite's border
// (Sliced: the corners keep their size, the edges and centre stretch), or cut
// by a fill amount (Filled, horizontally or vertically from either end) for
// bars; a filled procedural rectangle keeps its rounded ends where the cut
// falls, as a bar should.
#pragma once

#include "render/Sprite.h"
#include "render/ui/UiGraphic.h"

#include <memory>

namespace vc {

class Image : public UiGraphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type GetType() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // 0: fill from the left (or bottom); 1: from the right (or top).
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin == 0 ? 0 : 1; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Procedural rectangles: corner radius and outline width in canvas units
  // (0 outline: filled). The radius is limited to half the shorter side.
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float r) { cornerRadius_ = r < 0 ? 0 : r; }
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w) { outlineWidth_ = w < 0 ? 0 : w; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  void Populate(UiMesh& mesh, const UiDrawState& state) override;

 private:
  void PopulateShape(UiMesh& mesh, const UiDrawState& state, const UiRect& rect);
  void PopulateSliced(UiMesh& mesh, const UiDrawState& state, const UiRect& rect);
  // The part of `rect` and of the uv rectangle left by the fill amount.
  void ApplyFill(UiRect& rect, Vector4& uv) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  float cornerRadius_ = 0;
  float outlineWidth_ = 0;
  bool preserveAspect_ = false;
};

}  // namespace vc
