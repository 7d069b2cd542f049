/*
 * Turns text into lines and glyph quads in passes that share the object's scratch members.
 * RichText::Parse fills styled_, Prepare turns that into measured characters in chars_, and
 * BreakLines cuts those into spans in lines_; each pass reads what the one before left, so they
 * must run in that order. Build may repeat the last two passes while searching for a best-fit
 * size, then drops lines that overflow, aligns the rest and emits quads. Measure and
 * PreferredHeight stop once the spans are known and overwrite the same members.
 */
#include "render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vc {

namespace {

constexpr float kItalicSlant = 0.2f;  // horizontal shift per unit of height above the baseline
constexpr float kTabSpaces = 4;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }
bool IsBreakAfter(char32_t c) { return c == '-' || c == 0x2013 || c == 0x2014; }
// Slack for comparisons with the box, so rounding does not wrap or drop text whose size matches
// the box exactly. At size 14 it is 0.014 units, and it is never below 0.001.
float Tolerance(float size) { return 1e-3f * std::max(size, 1.0f); }

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

TextStyle BaseStyle(const TextSettings& settings) {
  TextStyle base;
  base.bold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;
  base.italic = settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic;
  return base;
}

}  // namespace

void TextLayoutResult::Clear() {
  quads.clear();
  lines.clear();
  size = {0, 0};
  fontSize = 0;
  truncated = false;
}

void TextLayout::Prepare(const Font& font, const TextSettings& settings, float scale) {
  chars_.clear();
  const Glyph* previous = nullptr;
  bool previousBold = false;
  float previousSize = -1;
  for (size_t i = 0; i < styled_.chars.size(); ++i) {
    const StyledChar& sc = styled_.chars[i];
    const TextStyle& style = styled_.styles[sc.style];
    CharInfo c{};
    c.codepoint = sc.codepoint;
    c.source = static_cast<int>(i);
    c.size = (style.size > 0 ? style.size : settings.fontSize) * scale;
    c.style = sc.style;
    c.bold = style.bold;
    const FontFace face = c.bold ? FontFace::Bold : FontFace::Regular;
    if (c.codepoint == '\r') continue;  // "\r\n" is one break
    if (c.codepoint == '\n') {
      previous = nullptr;
    } else if (c.codepoint == '\t') {
      // A tab is a fixed advance of four spaces, not a jump to a tab stop, and no kerning is
      // applied across it.
      c.glyph = &font.GetGlyph(' ', face);
      c.advance = kTabSpaces * c.glyph->advance * c.size;
      previous = nullptr;
    } else {
      c.glyph = &font.GetGlyph(c.codepoint, face);
      c.advance = c.glyph->advance * c.size;
      // Kerning applies only between neighbours of one face and size. It is kept apart from the
      // advance because BreakLines has yet to decide which characters start a line, and those skip
      // it.
      if (previous && previousBold == c.bold && previousSize == c.size)
        c.kern = font.Kerning(face, *previous, *c.glyph) * c.size;
      previous = c.glyph;
      previousBold = c.bold;
      previousSize = c.size;
    }
    chars_.push_back(c);
  }
  baseSize_ = settings.fontSize * scale;
}

// Prepare drops '\r', so positions in chars_ can lag behind the parsed text. For "a\r\nb" the kept
// sources are 0, 2 and 3, and index 3, one past the end, maps to 4.
int TextLayout::SourceIndex(int charIndex) const {
  return charIndex < static_cast<int>(chars_.size()) ? chars_[charIndex].source
                                                      : static_cast<int>(styled_.chars.size());
}

// Empty text gives no lines at all, while a trailing '\n' gives one more, empty line: "a\n" ends
// as the spans [0, 1) and [2, 2).
void TextLayout::BreakLines(float maxWidth) {
  lines_.clear();
  const int n = static_cast<int>(chars_.size());
  if (n == 0) return;

  const auto endLine = [&](int begin, int end) {
    float pen = 0, width = 0, size = 0;
    for (int k = begin; k < end; ++k) {
      const CharInfo& c = chars_[k];
      if (k > begin) pen += c.kern;
      pen += c.advance;
      if (!IsSpace(c.codepoint)) width = pen;
      size = std::max(size, c.size);
    }
    // An empty line takes the size of the break that ends it (or the last character).
    if (size == 0) size = end < n ? chars_[end].size : (n > 0 ? chars_[n - 1].size : baseSize_);
    lines_.push_back({begin, end, width, size});
  };

  int lineStart = 0;
  int breakAfter = -1;  // last character after which this line may wrap
  float x = 0;
  for (int i = 0; i < n; ++i) {
    const CharInfo& c = chars_[i];
    if (c.codepoint == '\n') {
      endLine(lineStart, i);
      lineStart = i + 1, breakAfter = -1, x = 0;
      continue;
    }
    const float step = (i > lineStart ? c.kern : 0) + c.advance;
    if (IsSpace(c.codepoint)) {  // spaces hang past the edge instead of wrapping
      x += step;
      breakAfter = i;
      continue;
    }
    // The i > lineStart test lets a line hold at least one character even when the box is narrower
    // than it, so the loop always advances.
    if (i > lineStart && x + step > maxWidth + Tolerance(c.size)) {
      // Prefer the last break point; without one the word is split before i. With "ab cd"
      // overflowing at 'd' (i = 4), breakAfter is 2, so the line is [0, 3) and measuring resumes
      // at 'c'.
      const int end = breakAfter >= lineStart ? breakAfter + 1 : i;
      endLine(lineStart, end);
      lineStart = end, breakAfter = -1, x = 0;
      i = lineStart - 1;  // measure the carried-over characters again on the new line
      continue;
    }
    x += step;
    if (IsBreakAfter(c.codepoint)) breakAfter = i;
  }
  endLine(lineStart, n);
}

// Spacing scales every line but the last: three lines of height 20 at spacing 1.5 give 30 + 30 +
// 20 = 80.
float TextLayout::LinesHeight(const Font& font, float lineSpacing, size_t count) const {
  float height = 0;
  for (size_t i = 0; i < count; ++i) {
    const float lineHeight = lines_[i].size * font.LineHeight();
    height += (i + 1 < count) ? lineHeight * lineSpacing : lineHeight;
  }
  return height;
}

// Judges the lines left by the latest BreakLines call. Width is tested even with wrapping on,
// since a single character can be wider than the box.
bool TextLayout::Fits(const Font& font, const TextSettings& settings) const {
  const float tolerance = Tolerance(baseSize_);
  for (const LineSpan& line : lines_)
    if (line.width > settings.boxSize.x + tolerance) return false;
  return LinesHeight(font, settings.lineSpacing, lines_.size()) <= settings.boxSize.y + tolerance;
}

void TextLayout::Build(const Font& font, std::string_view text, const TextSettings& settings, TextLayoutResult& out) {
  out.Clear();
  RichText::Parse(text, settings.richText, BaseStyle(settings), styled_);

  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  // An infinite width is never exceeded, so only '\n' ends a line.
  const float maxWidth = wrap ? settings.boxSize.x : kInfinity;
  float scale = 1;
  out.fontSize = settings.fontSize;
  if (settings.bestFit && settings.fontSize > 0) {
    int lo = static_cast<int>(std::ceil(std::max(1.0f, settings.minSize)));
    int hi = std::max(lo, static_cast<int>(std::floor(settings.maxSize)));
    // If no size fits, the smallest one is used. In a 10 to 40 range the first probe is 25; if it
    // fits the search goes on in 26 to 40, otherwise in 10 to 24.
    int best = lo;
    while (lo <= hi) {  // text height grows with size, so the fitting sizes form a prefix
      const int mid = lo + (hi - lo) / 2;
      Prepare(font, settings, mid / settings.fontSize);
      BreakLines(maxWidth);
      if (Fits(font, settings)) best = mid, lo = mid + 1;
      else hi = mid - 1;
    }
    scale = best / settings.fontSize;
    out.fontSize = static_cast<float>(best);
  }
  // Run again because the last probe may have been at a size other than the chosen one.
  Prepare(font, settings, scale);
  BreakLines(maxWidth);

  size_t shown = lines_.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    float top = 0;
    shown = 0;
    for (const LineSpan& line : lines_) {
      const float lineHeight = line.size * font.LineHeight();
      if (top + lineHeight > settings.boxSize.y + Tolerance(line.size)) break;
      top += lineHeight * settings.lineSpacing;
      ++shown;
    }
    out.truncated = shown < lines_.size();
  }

  float widest = 0;
  for (size_t i = 0; i < shown; ++i) widest = std::max(widest, lines_[i].width);
  const float height = LinesHeight(font, settings.lineSpacing, shown);
  out.size = {widest, height};

  const float boxTop = settings.boxMin.y + settings.boxSize.y;
  // Y points up, so lineTop is the upper edge of the text block. In the middle row, 40 of text in
  // a box 100 high starts 70 above boxMin.y, leaving 30 above and below.
  float lineTop = Row(settings.alignment) == 0   ? boxTop
                  : Row(settings.alignment) == 1 ? settings.boxMin.y + (settings.boxSize.y + height) * 0.5f
                                                 : settings.boxMin.y + height;
  for (size_t i = 0; i < shown; ++i) {
    const LineSpan& span = lines_[i];
    TextLine line;
    line.width = span.width;
    line.firstChar = SourceIndex(span.begin);
    line.charEnd = SourceIndex(span.end);
    line.height = span.size * font.LineHeight();
    line.baseline = lineTop - span.size * font.Ascent();
    const int column = Column(settings.alignment);
    line.left = settings.boxMin.x + (column == 0   ? 0
                                     : column == 1 ? (settings.boxSize.x - span.width) * 0.5f
                                                   : settings.boxSize.x - span.width);
    line.firstQuad = static_cast<int>(out.quads.size());
    float pen = line.left;
    for (int k = span.begin; k < span.end; ++k) {
      const CharInfo& c = chars_[k];
      if (k > span.begin) pen += c.kern;
      if (c.glyph && c.glyph->visible && !IsSpace(c.codepoint)) {
        const Glyph& g = *c.glyph;
        const TextStyle& style = styled_.styles[c.style];
        const float x0 = pen + g.left * c.size, x1 = pen + g.right * c.size;
        const float y0 = line.baseline + g.bottom * c.size, y1 = line.baseline + g.top * c.size;
        const float slant = style.italic ? kItalicSlant : 0.0f;
        // The shear is measured from the baseline, so parts below it shift left; the pen advance
        // is not affected.
        const float s0 = (y0 - line.baseline) * slant, s1 = (y1 - line.baseline) * slant;
        GlyphQuad q;
        q.corners[0] = {x0 + s0, y0};
        q.corners[1] = {x0 + s1, y1};
        q.corners[2] = {x1 + s1, y1};
        q.corners[3] = {x1 + s0, y0};
        q.uvMin = {g.u0, g.v0};
        q.uvMax = {g.u1, g.v1};
        q.color = style.hasColor ? Color(style.color.r, style.color.g, style.color.b,
                                         style.color.a * settings.color.a)
                                 : settings.color;
        q.tagged = style.hasColor;
        out.quads.push_back(q);
      }
      pen += c.advance;
    }
    line.quadCount = static_cast<int>(out.quads.size()) - line.firstQuad;
    out.lines.push_back(line);
    lineTop -= line.height * settings.lineSpacing;
  }
}

Vector2 TextLayout::Measure(const Font& font, std::string_view text, const TextSettings& settings) {
  RichText::Parse(text, settings.richText, BaseStyle(settings), styled_);
  Prepare(font, settings, 1);
  BreakLines(kInfinity);
  float widest = 0;
  for (const LineSpan& line : lines_) widest = std::max(widest, line.width);
  return {widest, LinesHeight(font, settings.lineSpacing, lines_.size())};
}

float TextLayout::PreferredHeight(const Font& font, std::string_view text, const TextSettings& settings, float width) {
  RichText::Parse(text, settings.richText, BaseStyle(settings), styled_);
  Prepare(font, settings, 1);
  BreakLines(width);
  return LinesHeight(font, settings.lineSpacing, lines_.size());
}

TextLayoutResult TextLayout::Layout(const Font& font, std::string_view text, const TextSettings& settings) {
  TextLayout layout;
  TextLayoutResult result;
  layout.Build(font, text, settings, result);
  return result;
}

}  // namespace vc
