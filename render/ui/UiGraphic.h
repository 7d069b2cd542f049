// UiGraphic: the base of everything a canvas draws (Image, RawImage, Text).
// It owns the tint colour (its Graphic side, for fades and colour tweens),
// whether pointer raycasts can hit it, and turns its own geometry — given in
// its RectTransform's local space — into screen-space quads when the canvas
// builds the frame's UI mesh.
#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "render/ui/RectTransform.h"
#include "render/ui/UiMesh.h"

namespace vc {

class Canvas;

// What the hierarchy above a graphic contributes to how it draws.
struct UiDrawState {
  float alpha = 1;                 // product of the canvas groups above
  Vector4 clip = UiMesh::kNoClip;  // screen rectangle of the masks above
};

class UiGraphic : public Component, public Graphic {
 public:
  Color GetColor() const override { return color_; }
  void SetColor(const Color& color) override { color_ = color; }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* GetRectTransform() const;
  Canvas* GetCanvas() const;  // the nearest canvas above (or on) this object

  // Appends this graphic's quads.
  virtual void Populate(UiMesh& mesh, const UiDrawState& state) = 0;
  // Whether a point in local space hits this graphic (its rectangle by default).
  virtual bool HitTestLocal(Vector2 local) const;

 protected:
  // Transforms local corners (lower-left, upper-left, upper-right, lower-right)
  // to the screen and adds the quad.
  void EmitQuad(UiMesh& mesh, const Vector2 (&local)[4], const Vector2 (&uv)[4], const Color& color,
                const Vector4& params, const Vector4& extra, const UiDrawState& state, Texture* image,
                Texture* atlas) const;
  Color TintedColor(const UiDrawState& state) const { return {color_.r, color_.g, color_.b, color_.a * state.alpha}; }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace vc
