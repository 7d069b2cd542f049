/*
 * Turns a string and its settings into glyph quads for a mesh. Setters that affect the layout
 * store their value and mark it stale; the work waits until Layout is called, which Populate does
 * before emitting quads. Tint and outline are applied in Populate, outside the kept layout. The
 * preferred-size methods measure afresh on each call and do not use result_.
 */
#include "render/ui/Text.h"

#include <algorithm>

namespace vc {

void Text::SetText(std::string text) {
  // An equal string keeps the current layout, so callers may set it every frame.
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::SetFont(const Font* font) {
  font_ = font;
  Invalidate();
}

const Font* Text::GetFont() const { return font_ ? font_ : Font::Default(); }

void Text::SetFontSize(float size) {
  settings_.fontSize = std::max(size, 0.0f);
  Invalidate();
}
void Text::SetLineSpacing(float spacing) {
  settings_.lineSpacing = spacing;
  Invalidate();
}
void Text::SetAlignment(TextAnchor a) {
  settings_.alignment = a;
  Invalidate();
}
void Text::SetFontStyle(FontStyle s) {
  settings_.fontStyle = s;
  Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  settings_.horizontalOverflow = m;
  Invalidate();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  settings_.verticalOverflow = m;
  Invalidate();
}
void Text::SetSupportRichText(bool v) {
  settings_.richText = v;
  Invalidate();
}
void Text::SetBestFit(bool on, float minSize, float maxSize) {
  settings_.bestFit = on;
  settings_.minSize = minSize;
  settings_.maxSize = maxSize;
  Invalidate();
}

// No Invalidate here: the outline is read in Populate and leaves the glyph positions alone.
void Text::SetOutline(const Color& color, float widthEm) {
  outlineColor_ = color;
  outlineWidth_ = std::max(widthEm, 0.0f);
}

float Text::PreferredWidth() {
  const Font* font = GetFont();
  return font ? layout_.Measure(*font, text_, settings_).x : 0.0f;
}

float Text::PreferredHeight() {
  const Font* font = GetFont();
  if (!font) return 0;
  if (settings_.horizontalOverflow == HorizontalWrapMode::Overflow) return layout_.Measure(*font, text_, settings_).y;
  return layout_.PreferredHeight(*font, text_, settings_, GetRectTransform()->Size().x);
}

const TextLayoutResult& Text::Layout() {
  const Font* font = GetFont();
  const UiRect rect = GetRectTransform()->Rect();
  // The font is compared after the fallback, so a changed default font also forces a rebuild. So
  // does a rectangle that only moved, since its min is part of the layout's input.
  if (dirty_ || !(rect == laidOutRect_) || font != laidOutFont_) {
    dirty_ = false;
    laidOutRect_ = rect;
    laidOutFont_ = font;
    if (font) {
      // Laid out white: the tint is applied per quad when drawing, so colour
      // fades never cost a new layout.
      settings_.color = Color::White();
      settings_.boxMin = rect.Min();
      settings_.boxSize = rect.Size();
      layout_.Build(*font, text_, settings_, result_);
    } else {
      result_.Clear();
    }
  }
  return result_;
}

void Text::Populate(UiMesh& mesh, const UiDrawState& state) {
  const TextLayoutResult& layout = Layout();
  // Read after the Layout call above, which may replace it.
  const Font* font = laidOutFont_;
  if (!font || layout.quads.empty()) return;
  Texture* atlas = font->AtlasTexture().get();
  const Color tint = TintedColor(state);
  // Outline width in distance-field units: the field spans ±SpreadEm around the edge.
  const float outline = std::min(outlineWidth_ / font->SpreadEm(), 0.95f) * 0.5f;
  // For a spread of 0.2 em, a width of 0.06 gives an outline of 0.15; the cap holds it to 0.475.
  const Vector4 params{2, outline, 0, 0};
  const Vector4 outlineColor{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * tint.a};
  for (const GlyphQuad& q : layout.quads) {
    // Untagged glyphs were laid out white, so the product is the tint itself.
    const Color color = q.tagged ? Color(q.color.r, q.color.g, q.color.b, q.color.a * tint.a) : q.color * tint;
    const Vector2 uv[4] = {{q.uvMin.x, q.uvMax.y}, {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}};
    EmitQuad(mesh, q.corners, uv, color, params, outlineColor, state, nullptr, atlas);
  }
}

}  // namespace vc
