// Text layout: turns a string (UTF-8, optionally with rich-text tags) into
// positioned glyph quads inside a box, without touching the GPU, so the UI,
// the 3D text mesh and the tests share one implementation.
//
// Space is y up, in canvas units (or world units for 3D text); the box is given
// by its lower-left corner and size. Lines break at '\n'; with wrapping on they
// also break after spaces and hyphens, and a word wider than the box breaks
// between characters. Spaces where a line wraps hang past the edge (they do
// not count for alignment). Each line is as tall as its largest character
// size times the font's line height; `lineSpacing` scales the distance between
// lines. With vertical truncation, lines that do not fit entirely are dropped.
// Best fit picks the largest whole size in [minSize, maxSize] at which the
// text fits the box, scaling <size> tags with it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "render/text/Font.h"
#include "render/text/RichText.h"

namespace vc {

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };
enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
  float fontSize = 14;    // units per em
  float lineSpacing = 1;  // multiple of the line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool richText = true;
  bool bestFit = false;
  float minSize = 10, maxSize = 40;  // best-fit range, units per em
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::White();  // tags replace its rgb; its alpha scales every run
  Vector2 boxMin{0, 0};          // lower-left corner of the layout box
  Vector2 boxSize{0, 0};         // a zero width with Overflow aligns around boxMin.x
};

// One glyph's quad. Corners: bottom-left, top-left, top-right, bottom-right
// (a parallelogram for italics). uvMin is the atlas corner of the top-left
// corner, uvMax of the bottom-right.
struct GlyphQuad {
  Vector2 corners[4];
  Vector2 uvMin, uvMax;
  Color color;
  bool tagged = false;  // the colour came from a <color> tag
};

struct TextLine {
  int firstQuad = 0, quadCount = 0;
  int firstChar = 0, charEnd = 0;  // characters of the text without its tags, [firstChar, charEnd)
  float width = 0;     // advance width without trailing spaces
  float left = 0;      // x where the line starts after alignment
  float baseline = 0;  // y of the baseline
  float height = 0;    // largest size on the line × the font's line height
};

struct TextLayoutResult {
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;  // only the lines shown
  Vector2 size{0, 0};           // widest line shown × height of the lines shown
  float fontSize = 0;           // size used (best fit may differ from the setting)
  bool truncated = false;       // some lines did not fit the box
  void Clear();
};

class TextLayout {
 public:
  // Lays out text into out. Keeps its own and out's storage between calls, so
  // rebuilding a changing label each frame does not allocate once warm.
  void Build(const Font& font, std::string_view text, const TextSettings& settings, TextLayoutResult& out);

  // Width of the widest line and height of all lines at settings.fontSize,
  // with no box (no wrapping, no truncation).
  Vector2 Measure(const Font& font, std::string_view text, const TextSettings& settings);
  // Height of all lines when wrapped at `width`.
  float PreferredHeight(const Font& font, std::string_view text, const TextSettings& settings, float width);

  // One-shot helper.
  static TextLayoutResult Layout(const Font& font, std::string_view text, const TextSettings& settings);

 private:
  struct CharInfo {
    const Glyph* glyph;
    char32_t codepoint;
    float size;     // units per em
    float advance;  // units
    float kern;     // units, applied before this character unless it starts a line
    int source;     // index in the parsed text
    uint16_t style;
    bool bold;
  };
  struct LineSpan {
    int begin, end;  // characters [begin, end), without the line break
    float width;
    float size;      // largest size on the line
  };

  void Prepare(const Font& font, const TextSettings& settings, float scale);
  void BreakLines(float maxWidth);
  int SourceIndex(int charIndex) const;
  float LinesHeight(const Font& font, float lineSpacing, size_t count) const;
  bool Fits(const Font& font, const TextSettings& settings) const;

  StyledText styled_;
  std::vector<CharInfo> chars_;
  std::vector<LineSpan> lines_;
  float baseSize_ = 0;  // the widget's size after best-fit scaling
};

}  // namespace vc
