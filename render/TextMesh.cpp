/*
 * Turns a string into a mesh with one quad per glyph and submits it for drawing. Two caches are
 * kept apart: dirty_ covers the layout and mesh, and texturedVersion_ covers the cloned material
 * with the font atlas and outline. Setters only mark a cache as stale; the work waits until
 * Collect or Size needs it, so several changes in a frame cost one rebuild.
 */
#include "render/TextMesh.h"

#include "engine/Transform.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/Texture.h"
#include "render/text/Font.h"

namespace vc {

namespace {
const std::shared_ptr<Material>& DefaultTextMaterial() {
  static const std::shared_ptr<Material> m = Material::Create("Text", "Default-Text");
  return m;
}
}  // namespace

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>("TextMesh")) {
  SetSharedMaterial(DefaultTextMaterial());
  settings_.alignment = TextAnchor::MiddleCenter;
  settings_.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings_.verticalOverflow = VerticalWrapMode::Overflow;
  settings_.fontSize = 1;
}

// No dirty mark is needed, as dirty_ starts out true.
TextMesh::TextMesh(std::string text) : TextMesh() { text_ = std::move(text); }

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}
void TextMesh::SetCharacterSize(float s) {
  characterSize_ = std::max(0.0f, s);
  dirty_ = true;
}
void TextMesh::SetAnchor(TextAnchor a) {
  settings_.alignment = a;
  dirty_ = true;
}
void TextMesh::SetFontStyle(FontStyle s) {
  settings_.fontStyle = s;
  dirty_ = true;
}
void TextMesh::SetRichText(bool on) {
  settings_.richText = on;
  dirty_ = true;
}
void TextMesh::SetLineSpacing(float s) {
  settings_.lineSpacing = s;
  dirty_ = true;
}
void TextMesh::SetOutline(const Color& c, float widthEm) {
  outlineColor_ = c;
  outlineEm_ = std::max(0.0f, widthEm);
  // Outline values live only in the cloned material, so the glyph mesh stays valid and dirty_ is
  // left alone.
  texturedVersion_ = 0;  // the material carries the outline
}
void TextMesh::SetFont(const Font* font) {
  font_ = font;
  // A font affects both caches: glyph shapes and uvs in the mesh, and the atlas texture in the
  // clone.
  dirty_ = true;
  texturedVersion_ = 0;
}
void TextMesh::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  // The colour is baked into the vertices by the layout, so a new tint needs a rebuild.
  dirty_ = true;
}

const Font* TextMesh::FontToUse() const { return font_ ? font_ : Font::Default(); }

void TextMesh::Rebuild() {
  dirty_ = false;
  positions_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  const Font* font = FontToUse();
  if (font) {
    // One em is characterSize_ world units, so the layout comes out in world units directly.
    settings_.fontSize = characterSize_;
    settings_.color = color_;
    settings_.boxMin = {0, 0};
    settings_.boxSize = {0, 0};
    layout_.Build(*font, text_, settings_, result_);
    // With a zero-size box the layout aligns the block around the pivot.
    for (const GlyphQuad& q : result_.quads) {
      // Index of this quad's first vertex; it must be read before the corners are pushed.
      const uint32_t base = static_cast<uint32_t>(positions_.size());
      for (int k = 0; k < 4; ++k) positions_.push_back({q.corners[k].x, q.corners[k].y, 0});
      // The uvs follow the order of q.corners: (min, max), (min, min), (max, min), (max, max).
      uvs_.push_back({q.uvMin.x, q.uvMax.y});
      uvs_.push_back({q.uvMin.x, q.uvMin.y});
      uvs_.push_back({q.uvMax.x, q.uvMin.y});
      uvs_.push_back({q.uvMax.x, q.uvMax.y});
      for (int k = 0; k < 4; ++k) colors_.push_back(q.color);
      // Two triangles share the diagonal from corner 0 to corner 2. The second glyph has base 4
      // and gives 4, 5, 6 and 4, 6, 7.
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  // Runs even without a font or glyphs, so that empty arrays replace the old text.
  mesh_->SetDynamic(true);
  mesh_->SetPositions(positions_);
  mesh_->SetNormals({});
  mesh_->SetUvs(uvs_);
  mesh_->SetColors(colors_);
  mesh_->SetTriangles(indices_, 0);
}

Vector2 TextMesh::Size() {
  if (dirty_) Rebuild();
  return result_.size;
}

bool TextMesh::WorldBounds(Aabb& out) const {
  // Being const, this can't rebuild, so it reports no bounds until Size or Collect has refreshed
  // the mesh.
  if (dirty_ || positions_.empty()) return false;
  out = mesh_->Bounds().Transformed(GetTransform()->LocalToWorldMatrix());
  return true;
}

void TextMesh::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  if (dirty_) Rebuild();
  const auto& base = SharedMaterial();
  const Font* font = FontToUse();
  if (!base || !font || positions_.empty()) return;
  if (!textured_ || texturedFrom_ != base.get() || texturedVersion_ != base->Version()) {
    textured_ = base->Clone();
    textured_->SetMainTexture(font->AtlasTexture());
    // An outline of 0.08 em with a spread of 0.16 em gives 0.25; the lower limit on the spread
    // prevents division by zero.
    if (textured_->HasProperty("OutlineWidth")) {
      // The shader's outline width is in distance-field units (0.5 = the spread).
      textured_->SetFloat("OutlineWidth", outlineEm_ / std::max(1e-4f, font->SpreadEm()) * 0.5f);
      textured_->SetColor("OutlineColor", outlineColor_);
    }
    texturedFrom_ = base.get();
    texturedVersion_ = base->Version();
  }
  const Matrix4& model = GetTransform()->LocalToWorldMatrix();
  DrawItem& item = AddItem(out, view, textured_.get(), Vector3(model * Vector4(mesh_->Bounds().Center(), 1.0f)));
  item.mesh = mesh_.get();
  item.instance.model = model;
  // Only the material's tint goes here; color_ is already in the vertices and would otherwise
  // count twice.
  const Color c = base->MainColor();
  item.instance.color = {c.r, c.g, c.b, c.a};
  // A negative determinant means an odd number of flipped axes, which reverses the triangles'
  // winding.
  item.mirrored = glm::determinant(glm::mat3(model)) < 0;
}

}  // namespace vc
