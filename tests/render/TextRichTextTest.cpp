/*
 * Checks the steps that turn raw bytes into styled characters: UTF-8 decoding, tag parsing and
 * colour parsing. Parse fills a StyledText, in which each character holds an index into a shared
 * table of styles, and the helpers read it back as plain characters or as the style at a position.
 * Bad input is never an error here: broken bytes become U+FFFD and tags that are not understood
 * stay in the text.
 */
#include "render/text/RichText.h"
#include "render/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vc::Color;
using vc::RichText::Parse;
using vc::StyledText;
using vc::TextStyle;

std::u32string Chars(const StyledText& t) {
  std::u32string s;
  for (const auto& c : t.chars) s += c.codepoint;
  return s;
}

// The index counts parsed characters, so accepted tags take up no positions. It must be below the
// number of characters.
const TextStyle& StyleAt(const StyledText& t, size_t i) { return t.styles[t.chars[i].style]; }

TEST(TextUtf8, DecodesValidSequencesAndReplacesMalformedOnesByteByByte) {
  struct Case {
    std::string input;
    std::u32string expected;
  };
  // Each byte of a malformed sequence gives its own U+FFFD: the surrogate ED A0 80 becomes three
  // of them, not one. Decoding then goes on at the next byte, so the valid text around it
  // survives.
  const Case cases[] = {
      {"Perch\xC3\xA9 \xC5\x93 \xE2\x82\xAC", U"Perché œ €"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\x80" "b", U"a\uFFFDb"},                 // stray continuation byte
      {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},    // UTF-16 surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"ok\xE2\x82", U"ok\uFFFD\uFFFD"},          // truncated at the end
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // Next moves pos forward itself. It has to do so on bad bytes too, or this loop would not end.
    for (size_t pos = 0; pos < c.input.size();) decoded += vc::Utf8::Next(c.input, pos);
    EXPECT_EQ(decoded, c.expected) << c.input;
  }
  std::string encoded;
  for (char32_t cp : std::u32string(U"Àé€\U0001F600")) vc::Utf8::Append(encoded, cp);
  EXPECT_EQ(encoded, "\xC3\x80\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(TextRichText, AppliesTheGameTagsAndRestoresTheOuterStyleOnClose) {
  StyledText t;
  Parse("a<b>b<i>c</i></b><color=#FF8000>d<color='red'>e</color>f</color><size=30>g</size>h", true, {}, t);
  ASSERT_EQ(Chars(t), U"abcdefgh");
  EXPECT_EQ(StyleAt(t, 0), TextStyle{});
  EXPECT_TRUE(StyleAt(t, 1).bold);
  EXPECT_FALSE(StyleAt(t, 1).italic);
  EXPECT_TRUE(StyleAt(t, 2).bold && StyleAt(t, 2).italic);
  EXPECT_EQ(StyleAt(t, 3).color, Color::Rgb(255, 128, 0));
  EXPECT_EQ(StyleAt(t, 4).color, Color(1, 0, 0, 1));
  // Closing the inner red brings back the orange around it, not the base colour.
  EXPECT_EQ(StyleAt(t, 5).color, Color::Rgb(255, 128, 0));
  EXPECT_TRUE(StyleAt(t, 5).hasColor);
  EXPECT_EQ(StyleAt(t, 6).size, 30.0f);
  EXPECT_EQ(StyleAt(t, 7), TextStyle{});
  EXPECT_EQ(t.chars[0].style, t.chars[7].style) << "equal styles share one entry";
}

TEST(TextRichText, MalformedOrUnknownTagsStayAsTypedText) {
  // A tag counts only if its name and value are both valid; sizes, for example, must be positive
  // numbers. A valid opening tag disappears even when it is never closed, as in "<b>unclosed".
  const std::pair<std::string, std::string> cases[] = {
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<u>x</u>", "<u>x</u>"},
      {"</b>x", "</b>x"},                           // closing with nothing open
      {"<color=#12345>x</color>", "<color=#12345>x</color>"},  // bad length
      {"<color=notacolor>x", "<color=notacolor>x"},
      {"<size=0>x<size=-3>y<size=big>z", "<size=0>x<size=-3>y<size=big>z"},
      {"<b=1>x", "<b=1>x"},
      {"<b>unclosed", "unclosed"},
      {"a<b", "a<b"},
  };
  for (const auto& [input, plain] : cases) {
    EXPECT_EQ(vc::RichText::Strip(input), plain) << input;
    StyledText t;
    Parse(input, true, {}, t);
    std::string decoded;
    for (const auto& c : t.chars) vc::Utf8::Append(decoded, c.codepoint);
    EXPECT_EQ(decoded, plain) << input;
  }
}

TEST(TextRichText, OverlappingKindsCloseIndependentlyAndRichTextOffKeepsTags) {
  StyledText t;
  // The </b> ends bold although the colour was opened after it, so z keeps the colour but is no
  // longer bold.
  Parse("<b>x<color=blue>y</b>z</color>w", true, {}, t);
  ASSERT_EQ(Chars(t), U"xyzw");
  EXPECT_TRUE(StyleAt(t, 1).bold && StyleAt(t, 1).hasColor);
  EXPECT_TRUE(!StyleAt(t, 2).bold && StyleAt(t, 2).hasColor);
  EXPECT_EQ(StyleAt(t, 3), TextStyle{});

  TextStyle base;
  base.bold = true;
  Parse("<i>q</i>", false, base, t);
  EXPECT_EQ(Chars(t), U"<i>q</i>");
  // With rich text off the tag's own three characters take up indices 0 to 2, so index 3 is the q.
  // It has the bold of the base style and no italic.
  EXPECT_TRUE(StyleAt(t, 3).bold && !StyleAt(t, 3).italic);
}

TEST(TextRichText, ParsesColourForms) {
  // In the short forms each digit is doubled, so the alpha 8 in #0f08 is 0x88 = 136. Names ignore
  // case.
  const std::pair<std::string, Color> good[] = {
      {"#F00", Color(1, 0, 0, 1)},           {"#0f08", Color::Rgb(0, 255, 0, 136)},
      {"#336699", Color::Rgb(51, 102, 153)}, {"#33669980", Color::Rgb(51, 102, 153, 128)},
      {"Yellow", Color(1, 1, 0, 1)},         {"grey", Color::Rgb(128, 128, 128)},
  };
  for (const auto& [text, expected] : good) {
    Color c;
    ASSERT_TRUE(vc::RichText::ParseColor(text, c)) << text;
    EXPECT_EQ(c, expected) << text;
  }
  for (const char* bad : {"", "#", "#GG0000", "#12345", "reddish", "ff0000"}) {
    Color c;
    EXPECT_FALSE(vc::RichText::ParseColor(bad, c)) << bad;
  }
}

}  // namespace
