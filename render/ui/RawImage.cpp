/*
 * Emits one quad over the whole rectangle, textured with the chosen uv part or, without a texture,
 * as a plain shape.
 */
#include "render/ui/RawImage.h"

namespace vc {

void RawImage::Populate(UiMesh& mesh, const UiDrawState& state) {
  const UiRect r = GetRectTransform()->Rect();
  if (r.width <= 0 || r.height <= 0) return;
  const Vector2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  const Vector4 u = uvRect_;
  // Same corner order as the positions above, since EmitQuad receives the two arrays as matching
  // pairs.
  const Vector2 uv[4] = {{u.x, u.y}, {u.x, u.y + u.w}, {u.x + u.z, u.y + u.w}, {u.x + u.z, u.y}};
  // Without a texture it draws as a plain rectangle of its colour.
  if (texture_) {
    EmitQuad(mesh, local, uv, TintedColor(state), {1, 0, 0, 0}, {0, 0, 0, 0}, state, texture_.get(), nullptr);
  } else {
    const Vector2 c = r.Center();
    // Untextured quads carry offsets from the centre instead of texture coordinates.
    const Vector2 rel[4] = {local[0] - c, local[1] - c, local[2] - c, local[3] - c};
    EmitQuad(mesh, local, rel, TintedColor(state), {0, 0, 0, 0}, {r.width * 0.5f, r.height * 0.5f, 0, 0}, state,
             nullptr, nullptr);
  }
}

}  // namespace vc
