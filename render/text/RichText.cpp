/*
 * Splits marked-up text into characters and styles, or removes the markup. Parse and Strip both
 * run on Scan, which tries MatchTag at each '<', lets TagState accept or refuse the tag, and hands
 * everything else on as plain characters. Sharing that walk keeps the two in agreement about what
 * counts as a tag. Parse numbers each distinct style through StyleIndex, while Strip copies the
 * original bytes.
 */
#include "render/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "render/text/Utf8.h"

namespace vc {

namespace {

constexpr size_t kMaxTagLength = 64;  // longer "<...>" runs are never tags

// Folds ASCII letters only and ignores the locale, so bytes of multi-byte UTF-8 characters pass
// through unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  // Packed as 0xRRGGBB; ParseColor takes it apart by shifts.
  uint32_t rgb;
};
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFF},      {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},      {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},      {"gray", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},   {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},    {"purple", 0x800080}, {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
}};

std::string_view Unquote(std::string_view v) {
  // Only a matching pair is removed. The size check keeps a lone quote, which is its own front and
  // back, from being taken for a pair.
  if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool ParseSize(std::string_view value, float& out) {
  value = Unquote(value);
  float v = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, v);
  // The whole value must be a number, so "12px" fails. from_chars also accepts "inf" and "nan",
  // which the finite check turns away; out is untouched on failure.
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || v <= 0) return false;
  out = v;
  return true;
}

enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
  TagKind kind;
  bool closing;
  // Filled in for an opening colour tag only; closing tags carry no value and Step ignores it.
  Color color;
  float size = 0;
};

// Recognises a tag in text starting at '<' at pos; returns its length or 0.
size_t MatchTag(std::string_view text, size_t pos, Tag& tag) {
  // Takes the nearest '>', so in "a <x <b>" the first '<' yields the body "x <b" and is refused,
  // and Scan then finds the real tag at the second '<'.
  const size_t close = text.find('>', pos + 1);
  // The limit counts from '<' to '>', so up to 63 characters fit between them.
  if (close == std::string_view::npos || close - pos > kMaxTagLength) return 0;
  std::string_view body = text.substr(pos + 1, close - pos - 1);
  tag.closing = !body.empty() && body.front() == '/';
  if (tag.closing) body.remove_prefix(1);
  const size_t eq = body.find('=');
  // Without '=' eq is npos, and substr then takes the whole body as the name.
  const std::string_view name = body.substr(0, eq);
  const bool hasValue = eq != std::string_view::npos;
  // Refuses forms such as "</color=red>".
  if (tag.closing && hasValue) return 0;
  const std::string_view value = hasValue ? body.substr(eq + 1) : std::string_view{};

  if (EqualsIgnoreCase(name, "b") || EqualsIgnoreCase(name, "i")) {
    if (hasValue) return 0;
    tag.kind = Lower(name[0]) == 'b' ? TagKind::Bold : TagKind::Italic;
  } else if (EqualsIgnoreCase(name, "color")) {
    tag.kind = TagKind::Color;
    // An opening tag needs a value that parses, so a bare "<color>" stays in the text.
    if (!tag.closing && !(hasValue && RichText::ParseColor(Unquote(value), tag.color))) return 0;
  } else if (EqualsIgnoreCase(name, "size")) {
    tag.kind = TagKind::Size;
    if (!tag.closing && !(hasValue && ParseSize(value, tag.size))) return 0;
  } else {
    return 0;
  }
  return close - pos + 1;
}

// The open tags: depth counters for bold and italic, stacks for values.
struct TagState {
  // Each kind is tracked apart, which lets tags of different kinds overlap: in "<b><i>x</b>y</i>"
  // the y is italic but no longer bold. A counter rather than a flag keeps text bold until the
  // outermost </b>.
  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;

  // Applies a tag; false for a closing tag with nothing of its kind open.
  bool Apply(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::Bold: return Step(bold, tag.closing);
      case TagKind::Italic: return Step(italic, tag.closing);
      case TagKind::Color: return Step(colors, tag.closing, tag.color);
      case TagKind::Size: return Step(sizes, tag.closing, tag.size);
    }
    return false;
  }
  TextStyle Style(const TextStyle& base) const {
    // Rebuilt from base each time, so closing a tag needs no undo. Tags can add bold or italic but
    // cannot switch off what base already has; for colour and size the innermost open tag wins.
    TextStyle s = base;
    s.bold = base.bold || bold > 0;
    s.italic = base.italic || italic > 0;
    if (!colors.empty()) s.hasColor = true, s.color = colors.back();
    if (!sizes.empty()) s.size = sizes.back();
    return s;
  }

 private:
  static bool Step(int& depth, bool closing) {
    if (!closing) return ++depth, true;
    if (depth == 0) return false;
    return --depth, true;
  }
  template <typename T>
  static bool Step(std::vector<T>& stack, bool closing, const T& value) {
    if (!closing) return stack.push_back(value), true;
    if (stack.empty()) return false;
    return stack.pop_back(), true;
  }
};

uint16_t StyleIndex(StyledText& out, const TextStyle& style) {
  // Reuses an equal style, so "a<b>b</b>c" needs two styles and its characters get the indices 0,
  // 1, 0. The search is linear in the number of distinct styles.
  for (size_t i = 0; i < out.styles.size(); ++i)
    if (out.styles[i] == style) return static_cast<uint16_t>(i);
  // Keeps the index within 16 bits: once the table is full, further new styles share the last
  // entry.
  if (out.styles.size() >= 0xFFFF) return static_cast<uint16_t>(out.styles.size() - 1);
  out.styles.push_back(style);
  return static_cast<uint16_t>(out.styles.size() - 1);
}

// Walks text, calling onChar(codepoint, pos) for every character that is not
// part of a recognised tag and onTag(tag) after each applied tag.
template <typename OnChar, typename OnTag>
void Scan(std::string_view text, bool richText, OnChar onChar, OnTag onTag) {
  TagState state;
  size_t pos = 0;
  while (pos < text.size()) {
    if (richText && text[pos] == '<') {
      Tag tag;
      const size_t length = MatchTag(text, pos, tag);
      if (length > 0) {
        // A refused closing tag falls through, so its '<' is emitted as a character and the rest
        // follows one character at a time.
        if (state.Apply(tag)) {  // leaves state alone when it refuses the tag
          onTag(state);
          pos += length;
          continue;
        }
      }
    }
    const size_t start = pos;
    // Next moves pos past the character it decoded; the loop depends on that to end, and onChar
    // gets the byte range from start to pos.
    const char32_t cp = Utf8::Next(text, pos);
    onChar(cp, start, pos);
  }
}

}  // namespace

namespace RichText {

void Parse(std::string_view text, bool richText, const TextStyle& base, StyledText& out) {
  out.Clear();
  // Pushed before the scan so that index 0 is the base style, which current starts from.
  out.styles.push_back(base);
  uint16_t current = 0;
  Scan(
      text, richText,
      [&](char32_t cp, size_t, size_t) { out.chars.push_back({cp, current}); },
      [&](const TagState& state) { current = StyleIndex(out, state.Style(base)); });
}

std::string Strip(std::string_view text) {
  std::string plain;
  // Stripping only removes bytes, so this is enough for the whole result.
  plain.reserve(text.size());
  Scan(
      text, true, [&](char32_t, size_t from, size_t to) { plain.append(text.substr(from, to - from)); },
      [](const TagState&) {});
  return plain;
}

bool ParseColor(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    // Alpha starts at 255, so the forms without an alpha part are opaque.
    std::array<int, 4> c{0, 0, 0, 255};
    const size_t channels = shortForm ? n : n / 2;
    for (size_t i = 0; i < channels; ++i) {
      if (shortForm) {
        const int d = HexDigit(hex[i]);
        if (d < 0) return false;
        // Repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255. "#F80" therefore
        // gives 255, 136, 0.
        c[i] = d * 17;
      } else {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        c[i] = hi * 16 + lo;
      }
    }
    // Written after every digit has been checked, so a bad value leaves out as it was.
    out = Color::Rgb(c[0], c[1], c[2], c[3]);
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(value, named.name)) {
      // Orange, 0xFFA500, splits into 255, 165 and 0.
      out = Color::Rgb((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF);
      return true;
    }
  }
  return false;
}

}  // namespace RichText

}  // namespace vc
