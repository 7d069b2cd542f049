// Text: a UI text widget. Lays its string out (see TextLayout) inside its
// RectTransform's rectangle with the font's distance-field atlas, and keeps
// the layout until the text, a setting or the rectangle's size changes, so a
// static label costs nothing to lay out per frame and a counter only when its
// value changes. The colour tints the text; <color> tags replace the tint's
// red, green and blue for their run while the tint's alpha (and the canvas
// groups') still fades everything.
#pragma once

#include "render/text/Font.h"
#include "render/text/TextLayout.h"
#include "render/ui/UiGraphic.h"

#include <string>

namespace vc {

class Text : public UiGraphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // nullptr: the default font.
  void SetFont(const Font* font);
  const Font* GetFont() const;
  float FontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  TextAnchor Alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor a);
  FontStyle GetFontStyle() const { return settings_.fontStyle; }
  void SetFontStyle(FontStyle s);
  HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m);
  bool SupportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool v);
  bool BestFit() const { return settings_.bestFit; }
  void SetBestFit(bool on, float minSize = 10, float maxSize = 40);

  // An outline around the glyphs, width in em (0.1 is a bold rim), drawn in
  // the same pass from the distance field.
  void SetOutline(const Color& color, float widthEm);
  float OutlineWidth() const { return outlineWidth_; }

  // Unwrapped width and height of the text at the font size, canvas units.
  float PreferredWidth();
  float PreferredHeight();  // wrapped at the current width when wrapping

  // The current layout in local space (rebuilt here if anything changed).
  const TextLayoutResult& Layout();

  void Populate(UiMesh& mesh, const UiDrawState& state) override;

 private:
  void Invalidate() { dirty_ = true; }

  std::string text_;
  const Font* font_ = nullptr;
  TextSettings settings_;
  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 0;
  TextLayout layout_;
  TextLayoutResult result_;
  UiRect laidOutRect_;
  const Font* laidOutFont_ = nullptr;
  bool dirty_ = true;
};

}  // namespace vc
