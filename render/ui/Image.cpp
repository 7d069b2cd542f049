/*
 * Turns an image's settings into quads in a UiMesh, working in the rectangle's local space.
 * Populate takes one of three paths: no sprite or no texture gives a single quad with shape
 * parameters, a sliced sprite with a border gives up to nine textured quads, and the rest becomes
 * one textured quad. ApplyFill trims position and texture coordinates together and returns at once
 * unless the type is Filled, so both single-quad paths call it unconditionally.
 */
#include "render/ui/Image.h"

#include <algorithm>

namespace vc {

namespace {

// The order is lower-left, upper-left, upper-right, lower-right. Positions and texture coordinates
// both go through here, so they pair up index by index.
void Corners(float x0, float y0, float x1, float y1, Vector2 (&out)[4]) {
  out[0] = {x0, y0};
  out[1] = {x0, y1};
  out[2] = {x1, y1};
  out[3] = {x1, y0};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// With x -100, width 200 and amount 0.25, 50 units are kept: origin 0 leaves -100..-50, origin 1
// leaves 50..100. A u range of 0..1 is cut alike, to 0..0.25 or 0.75..1, so the picture is
// cropped, not squeezed.
void Image::ApplyFill(UiRect& rect, Vector4& uv) const {
  if (type_ != Type::Filled) return;
  const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
  float* pos = axis == 0 ? &rect.x : &rect.y;
  float* size = axis == 0 ? &rect.width : &rect.height;
  float* uvPos = axis == 0 ? &uv.x : &uv.y;
  float* uvSize = axis == 0 ? &uv.z : &uv.w;
  const float kept = *size * fillAmount_, uvKept = *uvSize * fillAmount_;
  // The start moves by the part cut off, so this must come before the sizes are overwritten below.
  if (fillOrigin_ == 1) {
    *pos += *size - kept;
    *uvPos += *uvSize - uvKept;
  }
  *size = kept;
  *uvSize = uvKept;
}

void Image::Populate(UiMesh& mesh, const UiDrawState& state) {
  UiRect rect = GetRectTransform()->Rect();
  // Also keeps the aspect division below from dividing by a zero height.
  if (rect.width <= 0 || rect.height <= 0) return;
  if (!sprite_ || !sprite_->texture) {
    PopulateShape(mesh, state, rect);
    return;
  }
  // Fits the sprite inside the rectangle and centres it: a 200 x 100 sprite in a 100 x 100
  // rectangle becomes 50 high and moves up by 25. This precedes the fill, which therefore cuts the
  // fitted rectangle.
  if (preserveAspect_ && sprite_->rect.z > 0 && sprite_->rect.w > 0) {
    const float aspect = sprite_->rect.z / sprite_->rect.w;
    if (rect.width / rect.height > aspect) {
      const float w = rect.height * aspect;
      rect.x += (rect.width - w) * 0.5f;
      rect.width = w;
    } else {
      const float h = rect.width / aspect;
      rect.y += (rect.height - h) * 0.5f;
      rect.height = h;
    }
  }
  if (type_ == Type::Sliced && sprite_->border != Vector4(0, 0, 0, 0)) {
    PopulateSliced(mesh, state, rect);
    return;
  }
  Vector4 uv = sprite_->UvRect();
  ApplyFill(rect, uv);
  // A fill amount of 0 leaves no area to draw.
  if (rect.width <= 0 || rect.height <= 0) return;
  Vector2 local[4], uvs[4];
  Corners(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, local);
  Corners(uv.x, uv.y, uv.x + uv.z, uv.y + uv.w, uvs);
  EmitQuad(mesh, local, uvs, TintedColor(state), {1, 0, 0, 0}, {0, 0, 0, 0}, state, sprite_->texture.get(), nullptr);
}

void Image::PopulateShape(UiMesh& mesh, const UiDrawState& state, const UiRect& full) {
  // The shader measures the rounded rectangle of the full size from its
  // centre; a fill only shrinks the quad that is drawn of it.
  UiRect drawn = full;
  Vector4 unusedUv{0, 0, 1, 1};
  ApplyFill(drawn, unusedUv);
  if (drawn.width <= 0 || drawn.height <= 0) return;
  const Vector2 centre = full.Center();
  // Limited here and not in the setter, so the stored radius returns when the rectangle grows. At
  // 100 x 20, a radius of 30 is drawn as 10.
  const float radius = std::min({cornerRadius_, full.width * 0.5f, full.height * 0.5f});
  Vector2 local[4], rel[4];
  Corners(drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height, local);
  for (int i = 0; i < 4; ++i) rel[i] = local[i] - centre;
  EmitQuad(mesh, local, rel, TintedColor(state), {0, radius, outlineWidth_, 0},
           {full.width * 0.5f, full.height * 0.5f, 0, 0}, state, nullptr, nullptr);
}

void Image::PopulateSliced(UiMesh& mesh, const UiDrawState& state, const UiRect& rect) {
  // Border widths in canvas units are the sprite's pixels over its density
  // relative to the reference 100 pixels per unit, shrunk if the rectangle
  // is too small for both borders.
  const Sprite& s = *sprite_;
  // At 200 pixels per unit a 20 pixel border is 10 canvas units wide. The lower bound avoids
  // dividing by zero.
  const float unit = 100.0f / std::max(s.pixelsPerUnit, 1e-3f);
  float left = s.border.x * unit, bottom = s.border.y * unit, right = s.border.z * unit, top = s.border.w * unit;
  // Borders of 30 and 10 in a width of 20 shrink to 15 and 5, keeping their ratio. Each axis is
  // scaled on its own.
  if (left + right > rect.width) {
    const float k = rect.width / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > rect.height) {
    const float k = rect.height / (bottom + top);
    bottom *= k, top *= k;
  }
  const Vector4 uv = s.UvRect();
  const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
  const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  // Texture cuts use the unscaled border pixels, so a shrunken corner still shows its whole border
  // art.
  const float us[4] = {uv.x, uv.x + s.border.x / tw, uv.x + uv.z - s.border.z / tw, uv.x + uv.z};
  const float vs[4] = {uv.y, uv.y + s.border.y / th, uv.y + uv.w - s.border.w / th, uv.y + uv.w};
  const Color color = TintedColor(state);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Skips cells without area, such as those of a zero border or a middle squeezed out by the
      // borders.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Vector2 local[4], uvs[4];
      Corners(xs[i], ys[j], xs[i + 1], ys[j + 1], local);
      Corners(us[i], vs[j], us[i + 1], vs[j + 1], uvs);
      EmitQuad(mesh, local, uvs, color, {1, 0, 0, 0}, {0, 0, 0, 0}, state, s.texture.get(), nullptr);
    }
}

}  // namespace vc
