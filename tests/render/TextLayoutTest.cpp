/*
 * Checks text from glyph to placed quad: which characters the font covers, how glyph distance
 * fields get into the atlas and its texture, and how strings are measured, wrapped, aligned,
 * truncated, fitted and coloured. The layout tests share the default font and take expected sizes
 * from its own metrics or from Width(), so measuring and laying out are checked against each other
 * instead of against fixed numbers. The tracing test makes two fonts of its own, because its
 * counts have to start from zero and the default font keeps the glyphs that earlier tests asked
 * for.
 */
#include "render/text/Font.h"
#include "render/text/TextLayout.h"
#include "render/text/Utf8.h"

#include "engine/Log.h"
#include "render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace vc;

// Returns a reference, so there is nothing to hand back without a font: the failure is recorded
// with its reason and the process aborts.
const Font& TestFont() {
  const Font* font = Font::Default();
  if (!font) {
    ADD_FAILURE() << "content/fonts is missing";
    std::abort();
  }
  return *font;
}

// The box starts at the origin and y points up, so its top edge is at h.
TextSettings Box(float w, float h, float size = 20) {
  TextSettings s;
  s.fontSize = size;
  s.boxMin = {0, 0};
  s.boxSize = {w, h};
  return s;
}

// The text of each laid-out line, trailing spaces included.
std::vector<std::string> LineTexts(const std::string& text, const TextLayoutResult& r) {
  // firstChar and charEnd count characters, not bytes, so the UTF-8 is decoded first: "Perché " is
  // 7 characters but 8 bytes. The text passed in must already have its tags removed, or the
  // indices point at the wrong characters.
  std::u32string chars;
  for (size_t pos = 0; pos < text.size();) chars += Utf8::Next(text, pos);
  std::vector<std::string> lines;
  for (const TextLine& line : r.lines) {
    std::string s;
    for (int i = line.firstChar; i < line.charEnd; ++i) Utf8::Append(s, chars[i]);
    lines.push_back(s);
  }
  return lines;
}

// Measures with no box set, so the result is the natural width of the text, in the units of the
// font size.
float Width(const std::string& text, float size = 20) {
  TextLayout layout;
  TextSettings s;
  s.fontSize = size;
  return layout.Measure(TestFont(), text, s).x;
}

TEST(TextFont, CoversEveryCharacterOfTheGameLanguagesInBothFaces) {
  const Font& font = TestFont();
  EXPECT_TRUE(font.HasBoldFace());
  // The ranges start just after the space (0x20) and the no-break space (0xA0), which draw nothing
  // and would fail the visibility check.
  std::vector<std::pair<char32_t, char32_t>> ranges{{0x21, 0x7E}, {0xA1, 0x17F}};
  for (auto [first, last] : ranges)
    for (char32_t cp = first; cp <= last; ++cp)
      for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
        // Has to come first: GetGlyph answers a missing character with the visible replacement
        // glyph, so visibility alone would not prove coverage.
        ASSERT_TRUE(font.HasGlyph(cp, face)) << std::hex << static_cast<uint32_t>(cp);
        EXPECT_TRUE(font.GetGlyph(cp, face).visible) << std::hex << static_cast<uint32_t>(cp);
      }
  for (char32_t cp : std::u32string(U"€…“”‘’–—•★♥♣♦")) EXPECT_TRUE(font.HasGlyph(cp, FontFace::Regular));
  EXPECT_FALSE(font.HasGlyph(U'日', FontFace::Regular));
  const Glyph& missing = font.GetGlyph(U'日', FontFace::Regular);
  const Glyph& replacement = font.GetGlyph(0xFFFD, FontFace::Regular);
  EXPECT_EQ(missing.index, replacement.index);
  EXPECT_TRUE(missing.visible);
}

TEST(TextFont, AtlasHoldsDistanceFieldsInsideAndOutsideEachGlyph) {
  const Font& font = TestFont();
  const SdfAtlas& atlas = font.Atlas();
  for (char32_t cp : std::u32string(U"AgŒ@")) {
    const Glyph& g = font.GetGlyph(cp, FontFace::Bold);
    // The glyph's texture coordinates are fractions of the atlas; multiplied by its size they give
    // the texel rectangle to scan.
    const int x0 = static_cast<int>(g.u0 * atlas.Width()), x1 = static_cast<int>(g.u1 * atlas.Width());
    const int y0 = static_cast<int>(g.v0 * atlas.Height()), y1 = static_cast<int>(g.v1 * atlas.Height());
    ASSERT_GT(x1, x0);
    ASSERT_GT(y1, y0);
    int inside = 0, outside = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t v = atlas.Pixels()[static_cast<size_t>(y) * atlas.Width() + x];
        // The outline lies at 128. Counting only values 32 levels or more away from it leaves out
        // the edge texels, which belong clearly to neither side.
        inside += v > 160;
        outside += v < 96;
      }
    EXPECT_GT(inside, 20) << static_cast<uint32_t>(cp);
    EXPECT_GT(outside, 20) << static_cast<uint32_t>(cp);
    // The padding border is outside the outline everywhere.
    EXPECT_LT(atlas.Pixels()[static_cast<size_t>(y0) * atlas.Width() + x0], 128);
  }
}

// A glyph's field is traced when it is first asked for, into a place fixed when the font was made:
// the same place and pixels whatever the order of use, and into a texture made before it too.
TEST(TextFont, GlyphsAreTracedOnFirstUseIntoPlacesFixedAtCreation) {
  const std::string folder = std::string(VERTICORA_SOURCE_DIR) + "/content/fonts/";
  auto lazy = Font::FromFiles(folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf");
  auto eager = Font::FromFiles(folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf");
  ASSERT_TRUE(lazy && eager);
  EXPECT_EQ(lazy->BakedCount(), 0);
  const std::shared_ptr<Texture> texture = lazy->AtlasTexture();  // before any glyph is traced
  const uint64_t version = texture->Version();
  const float height = static_cast<float>(lazy->Atlas().Height());
  eager->BakeAll();
  // The two ranges of the coverage test hold 94 + 223 = 317 characters, so 634 over both faces;
  // 600 stays a little below that.
  EXPECT_GT(eager->BakedCount(), 600);

  // q is a reference that is read again after further GetGlyph calls, so those calls must not move
  // or replace the glyph.
  const Glyph& q = lazy->GetGlyph(U'Q', FontFace::Bold);
  EXPECT_EQ(lazy->BakedCount(), 1);
  lazy->GetGlyph(U'Q', FontFace::Bold);
  lazy->GetGlyph(U' ', FontFace::Bold);  // a blank has nothing to trace
  EXPECT_EQ(lazy->BakedCount(), 1);
  EXPECT_EQ(lazy->Atlas().Height(), height) << "the atlas never grows after creation";
  // This font has traced every glyph and the other just one, yet the rectangle must be the same:
  // places depend on the font files, not on which glyphs were used.
  const Glyph& same = eager->GetGlyph(U'Q', FontFace::Bold);
  EXPECT_EQ(q.u0, same.u0);
  EXPECT_EQ(q.v0, same.v0);
  EXPECT_EQ(q.u1, same.u1);
  EXPECT_EQ(q.v1, same.v1);

  const int w = lazy->Atlas().Width();
  const int x0 = static_cast<int>(q.u0 * w), x1 = static_cast<int>(q.u1 * w);
  const int y0 = static_cast<int>(q.v0 * height), y1 = static_cast<int>(q.v1 * height);
  int inside = 0, differing = 0, stale = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      differing += lazy->Atlas().Pixels()[i] != eager->Atlas().Pixels()[i];
      // The texture has four bytes per texel and carries the field in the alpha byte, so texel i
      // of the atlas is byte 4 * i + 3 here.
      const uint8_t alpha = texture->Pixels()[4 * i + 3];
      stale += alpha != lazy->Atlas().Pixels()[i];
      inside += alpha > 160;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(stale, 0) << "the texture shows the traced field";
  EXPECT_GT(inside, 20);
  EXPECT_GT(texture->Version(), version) << "the next draw uploads the new glyph";
}

TEST(TextFont, UnreadableFilesAreLoggedAndGiveNoFont) {
  LogCapture log;
  Debug::SetConsoleEnabled(false);
  EXPECT_EQ(Font::FromFiles("/nonexistent/a.ttf", ""), nullptr);
  EXPECT_TRUE(log.Contains("Font: cannot read /nonexistent/a.ttf"));
  // These bytes can be read but are no font, which is a different failure from an unreadable path
  // and has its own message.
  EXPECT_EQ(Font::FromMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, {}), nullptr);
  EXPECT_TRUE(log.Contains("Font: the regular face is not a TrueType font"));
  Debug::SetConsoleEnabled(true);
}

TEST(TextLayoutMeasure, WidthsAddUpWithKerningAndScaleWithSize) {
  const Font& font = TestFont();
  const Glyph& a = font.GetGlyph('A', FontFace::Regular);
  const Glyph& v = font.GetGlyph('V', FontFace::Regular);
  const float kern = font.Kerning(FontFace::Regular, a, v);
  EXPECT_LT(kern, 0) << "DejaVu kerns AV";
  // Advances and kerning are stored per unit of font size, so their sum times 10 is the width at
  // size 10.
  EXPECT_FLOAT_EQ(Width("AV", 10), (a.advance + v.advance + kern) * 10);
  EXPECT_NEAR(Width("Verticora", 40), 2 * Width("Verticora", 20), 1e-3);
  EXPECT_FLOAT_EQ(Width("tip   "), Width("tip")) << "trailing spaces do not count";
  // The bold tag changes the width because it switches to the wider face; the colour tag below
  // must leave it alone.
  EXPECT_GT(Width("<b>bold</b>"), Width("bold"));
  EXPECT_FLOAT_EQ(Width("<color=red>x</color>"), Width("x"));

  TextLayout layout;
  TextSettings s;
  s.fontSize = 20;
  EXPECT_EQ(layout.Measure(font, "", s), Vector2(0, 0));
  // The final newline opens a third, empty line, which counts towards the height.
  EXPECT_FLOAT_EQ(layout.Measure(font, "a\nb\n", s).y, 3 * 20 * font.LineHeight());
  s.lineSpacing = 1.5f;
  // Spacing stretches the step between lines, not the first line: 1 + 1.5 = 2.5 line heights.
  EXPECT_FLOAT_EQ(layout.Measure(font, "a\nb", s).y, 20 * font.LineHeight() * 2.5f);
  // Each line is as high as its largest size, 20 + 40 = 60. The box of zero height does not cut
  // the measurement.
  EXPECT_FLOAT_EQ(layout.Measure(font, "a\n<size=40>b</size>", Box(0, 0)).y, 60 * font.LineHeight());
}

TEST(TextLayoutWrap, BreaksAtSpacesHyphensAndInsideOverlongWords) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Widths are just above or equal to the piece that should fit. With Width("one two") + 1 the
  // space after "two" hangs over the edge without forcing a break. "ben-fatto" has room for
  // "ben-fa" but breaks at the hyphen, since a break place wins over splitting a word; "abcdefgh"
  // has none and is cut after the last letter that fits.
  const Case cases[] = {
      {"one two three", Width("one two") + 1, {"one two ", "three"}},
      {"one two three", Width("one two three"), {"one two three"}},
      {"one two three", Width("three") + 1, {"one ", "two ", "three"}},
      {"ben-fatto", Width("ben-fa"), {"ben-", "fatto"}},
      {"abcdefgh", Width("abcd") + 0.5f, {"abcd", "efgh"}},
      {"go   far", Width("far") + 1, {"go   ", "far"}},
      {"a\n\nb", 1000, {"a", "", "b"}},
      {"x\r\ny", 1000, {"x\r", "y"}},  // the \r belongs to its line but draws nothing
      {"Perché sì", Width("Perché") + 1, {"Perché ", "sì"}},
      {"<b>uno</b> due", Width("<b>uno</b>") + 1, {"uno ", "due"}},
  };
  TextLayout layout;
  TextLayoutResult r;
  for (const Case& c : cases) {
    TextSettings s = Box(c.width, 1000);
    // With overflow on, no line is dropped for height, so the width alone decides the result.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    layout.Build(TestFont(), c.text, s, r);
    // Line indices refer to the text without tags, so the tags go before the lines are cut out of
    // it.
    const std::string plain = RichText::Strip(c.text);
    EXPECT_EQ(LineTexts(plain, r), c.lines) << c.text << " at " << c.width;
    // A line of a single character is exempt, as it cannot be broken further even if it is wider
    // than the box.
    for (const TextLine& line : r.lines)
      if (line.charEnd - line.firstChar > 1) {
        EXPECT_LE(line.width, c.width + 1e-3f) << c.text;
      }
  }
  TextSettings overflow = Box(10, 1000);
  overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
  layout.Build(TestFont(), "never wraps here", overflow, r);
  EXPECT_EQ(r.lines.size(), 1u);
}

TEST(TextLayoutAlign, PlacesTheBlockAtEachAnchorOfTheBox) {
  const Font& font = TestFont();
  const float size = 20, boxX = 10, boxY = 30, boxW = 300, boxH = 200;
  const float w = Width("Hi\nthere", size);
  const float h = 2 * size * font.LineHeight();
  // Anchors run row by row from the upper left: anchor % 3 is left, centre or right and anchor / 3
  // is upper, middle or lower. Anchor 5 is column 2, row 1: lines end at the right edge and the
  // block is centred in height.
  for (int anchor = 0; anchor < 9; ++anchor) {
    TextSettings s = Box(boxW, boxH, size);
    s.boxMin = {boxX, boxY};
    s.alignment = static_cast<TextAnchor>(anchor);
    const TextLayoutResult r = TextLayout::Layout(font, "Hi\nthere", s);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_NEAR(r.lines[1].width, w, 1e-3);
    // Each line is aligned by its own width, so "Hi" and "there" start at different places unless
    // the anchor is on the left.
    for (const TextLine& line : r.lines)
      EXPECT_NEAR(line.left, boxX + (anchor % 3) * (boxW - line.width) / 2, 1e-3) << anchor;
    const float top = r.lines[0].baseline + size * font.Ascent();
    const float expectedTop = boxY + boxH - (anchor / 3) * (boxH - h) / 2;
    EXPECT_NEAR(top, expectedTop, 1e-3) << anchor;
    EXPECT_NEAR(r.lines[0].baseline - r.lines[1].baseline, size * font.LineHeight(), 1e-3);
    for (const GlyphQuad& q : r.quads)
      for (const Vector2& c : q.corners) {
        EXPECT_GE(c.y, expectedTop - h - 1e-3) << anchor;
        EXPECT_LE(c.y, expectedTop + 1e-3) << anchor;
      }
  }
}

TEST(TextLayoutTruncate, DropsLinesThatDoNotFitUnlessOverflowIsOn) {
  const Font& font = TestFont();
  const float line = 20 * font.LineHeight();
  struct Case {
    float height;
    VerticalWrapMode mode;
    size_t lines;
    bool truncated;
  };
  // A line that fits only in part is dropped whole: 2.9 lines of height keep 2, and half a line
  // keeps none. Overflow keeps all three and does not report truncation.
  const Case cases[] = {
      {3 * line, VerticalWrapMode::Truncate, 3, false},
      {2.9f * line, VerticalWrapMode::Truncate, 2, true},
      {0.5f * line, VerticalWrapMode::Truncate, 0, true},
      {0.5f * line, VerticalWrapMode::Overflow, 3, false},
  };
  for (const Case& c : cases) {
    TextSettings s = Box(500, c.height);
    s.verticalOverflow = c.mode;
    const TextLayoutResult r = TextLayout::Layout(font, "uno\ndue\ntre", s);
    EXPECT_EQ(r.lines.size(), c.lines) << c.height;
    EXPECT_EQ(r.truncated, c.truncated) << c.height;
    // Dropped lines must take their quads with them, or text would be drawn that no line owns.
    int quads = 0;
    for (const TextLine& l : r.lines) quads += l.quadCount;
    EXPECT_EQ(static_cast<int>(r.quads.size()), quads);
  }
}

TEST(TextLayoutBestFit, PicksTheLargestWholeSizeThatFitsWithinTheRange) {
  const Font& font = TestFont();
  const std::string text = "Livello completato! Tocca per continuare";
  struct Case {
    float w, h, minSize, maxSize;
  };
  // The last box is too small for the text even at size 14, so it exercises the lower end of the
  // range; the third can run into its upper limit of 30.
  for (const Case& c : {Case{300, 120, 10, 80}, Case{200, 400, 10, 80}, Case{900, 300, 12, 30},
                        Case{20, 10, 14, 60}}) {
    TextSettings s = Box(c.w, c.h, 20);
    s.bestFit = true;
    s.minSize = c.minSize;
    s.maxSize = c.maxSize;
    const TextLayoutResult r = TextLayout::Layout(font, text, s);
    ASSERT_GE(r.fontSize, c.minSize);
    ASSERT_LE(r.fontSize, c.maxSize);
    // Lays the text out again at a fixed size in the same box. A size fits when no line was
    // dropped and the widest line stays inside.
    const auto fitsAt = [&](float size) {
      TextSettings fixed = Box(c.w, c.h, size);
      const TextLayoutResult at = TextLayout::Layout(font, text, fixed);
      return !at.truncated && at.size.x <= c.w + 1e-3f;
    };
    // At the minimum nothing is asked, because the size never goes lower even when the text does
    // not fit.
    if (r.fontSize > c.minSize) {
      EXPECT_TRUE(fitsAt(r.fontSize)) << c.w << "x" << c.h;
    }
    // The next whole size must fail; together with the check above this makes the result the
    // largest that fits. At the maximum there is no larger size to compare with.
    if (r.fontSize < c.maxSize) {
      EXPECT_FALSE(fitsAt(r.fontSize + 1)) << c.w << "x" << c.h;
    }
  }
}

TEST(TextLayoutQuads, CarryTagColoursSizesAndSlantAndTheWidgetAlpha) {
  const Font& font = TestFont();
  TextSettings s = Box(1000, 1000, 20);
  // The tag's #00FF00 gives no alpha of its own, so the green letter must still come out at 0.5
  // and fade with the widget.
  s.color = Color(1, 1, 1, 0.5f);
  const TextLayoutResult r = TextLayout::Layout(font, "a<color=#00FF00>b</color><i>l</i><size=40>l</size>", s);
  ASSERT_EQ(r.quads.size(), 4u);
  EXPECT_EQ(r.quads[0].color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(r.quads[1].color, Color(0, 1, 0, 0.5f));
  // Corners go bottom-left, top-left, top-right, bottom-right. Equal top and bottom widths show
  // that the slant shifts the top without stretching it.
  const GlyphQuad& italic = r.quads[2];
  EXPECT_GT(italic.corners[1].x, italic.corners[0].x) << "top-left leans right of bottom-left";
  EXPECT_FLOAT_EQ(italic.corners[2].x - italic.corners[1].x, italic.corners[3].x - italic.corners[0].x);
  const GlyphQuad& big = r.quads[3];
  // Both quads show the letter l, at 40 and at 20, and the slant moves corners only sideways, so
  // the heights compare directly.
  EXPECT_NEAR(big.corners[1].y - big.corners[0].y, 2 * (italic.corners[1].y - italic.corners[0].y), 1e-3);
  EXPECT_NEAR(r.lines[0].height, 40 * font.LineHeight(), 1e-3);
  for (const GlyphQuad& q : r.quads) {
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
    EXPECT_LT(q.uvMin.y, q.uvMax.y);
  }
}

}  // namespace
