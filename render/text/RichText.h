// Rich-text markup for UI and 3D text: <b>, <i>, <color=#RRGGBB[AA]> or
// <color=name> (the value may be quoted), <size=N> (canvas units), each closed
// by its </tag>. Tags of one kind nest; tags of different kinds may overlap.
// Anything that is not a well-formed known tag — an unknown name, a bad value,
// a closing tag with nothing open — stays in the text as typed, so a stray '<'
// is just a character. An unclosed tag runs to the end of the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace vc {

// How a run of characters is drawn. Fields left at their defaults take the
// widget's own settings.
struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool hasColor = false;  // false: the widget's colour
  Color color;
  float size = 0;  // canvas units per em; 0: the widget's font size
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledChar {
  char32_t codepoint;
  uint16_t style;  // index into StyledText::styles
};

struct StyledText {
  std::vector<StyledChar> chars;
  std::vector<TextStyle> styles;  // styles[0] is the base style
  void Clear() {
    chars.clear();
    styles.clear();
  }
};

namespace RichText {

// Decodes UTF-8 text into styled characters. With richText off, tags are
// ordinary characters. Reuses out's storage.
void Parse(std::string_view text, bool richText, const TextStyle& base, StyledText& out);

// The text without the tags Parse would recognise.
std::string Strip(std::string_view text);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the colour names
// (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey/gray,
// lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver,
// teal, white, yellow). Case-insensitive. Returns false for anything else.
bool ParseColor(std::string_view value, Color& out);

}  // namespace RichText

}  // namespace vc
