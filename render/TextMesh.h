// TextMesh: text drawn in the 3D world (scores over the ladder, rung
// countdowns). It lays out with the UI's TextLayout and the default font's
// distance-field atlas, in the object's XY plane facing -Z, `characterSize`
// world units per em, anchored on its pivot. The mesh is rebuilt only when
// the text or a setting changes. Colour tints the text; <color> tags replace
// its red, green and blue for their run.
#pragma once

#include "render/Renderable.h"
#include "render/text/TextLayout.h"

#include <memory>
#include <string>

namespace vc {

class Font;
class Mesh;

class TextMesh : public Renderable {
 public:
  TextMesh();
  explicit TextMesh(std::string text);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float worldUnitsPerEm);
  TextAnchor Anchor() const { return settings_.alignment; }
  void SetAnchor(TextAnchor anchor);
  FontStyle GetFontStyle() const { return settings_.fontStyle; }
  void SetFontStyle(FontStyle style);
  void SetRichText(bool on);
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  // An outline from the distance field; width in em.
  void SetOutline(const Color& color, float widthEm);
  void SetFont(const Font* font);  // null: the default font

  Color GetColor() const override { return color_; }
  void SetColor(const Color& c) override;
  GraphicKind GetGraphicKind() const override { return GraphicKind::TextMesh; }

  // The laid-out size in world units (before the object's scale).
  Vector2 Size();
  bool WorldBounds(Aabb& out) const override;
  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  void Rebuild();
  const Font* FontToUse() const;

  std::string text_;
  float characterSize_ = 1;
  TextSettings settings_;
  Color color_ = Color::White();
  Color outlineColor_ = Color::Black();
  float outlineEm_ = 0;
  const Font* font_ = nullptr;
  bool dirty_ = true;
  TextLayout layout_;
  TextLayoutResult result_;
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> textured_;
  const Material* texturedFrom_ = nullptr;
  uint64_t texturedVersion_ = 0;
  std::vector<Vector3> positions_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
};

}  // namespace vc
