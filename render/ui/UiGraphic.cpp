/*
 * Turns a graphic's local corners into screen-space vertices: EmitQuad applies the object's world
 * matrix, packs the colour once for the whole quad and passes the result to the shared mesh.
 */
#include "render/ui/UiGraphic.h"

#include "engine/GameObject.h"
#include "render/ui/Canvas.h"

namespace vc {

RectTransform* UiGraphic::GetRectTransform() const {
  if (!rect_) rect_ = RectTransform::Of(GetGameObject());
  return rect_;
}

Canvas* UiGraphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

bool UiGraphic::HitTestLocal(Vector2 local) const { return GetRectTransform()->Rect().Contains(local); }

// Reads state.clip but not state.alpha, so the colour passed in must already carry the group fade,
// as TintedColor's does.
void UiGraphic::EmitQuad(UiMesh& mesh, const Vector2 (&local)[4], const Vector2 (&uv)[4], const Color& color,
                         const Vector4& params, const Vector4& extra, const UiDrawState& state, Texture* image,
                         Texture* atlas) const {
  const Matrix4& m = GetTransform()->LocalToWorldMatrix();
  const uint32_t packed = UiMesh::PackColor(color);
  UiVertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vector4 p = m * Vector4(local[i].x, local[i].y, 0, 1);
    v[i] = {{p.x, p.y}, uv[i], packed, params, extra, state.clip};
  }
  mesh.AddQuad(v, image, atlas);
}

}  // namespace vc
