// UTF-8 decoding for text layout. Malformed input (stray continuation bytes,
// overlong forms, surrogates, values past U+10FFFF, truncated sequences) decodes
// to U+FFFD one byte at a time, so bad text still lays out and never reads past
// the end of the buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vc {

namespace Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at text[pos] and advances pos past it.
// pos must be < text.size().
char32_t Next(std::string_view text, size_t& pos);

// Appends the UTF-8 form of cp (U+FFFD for invalid code points).
void Append(std::string& out, char32_t cp);

}  // namespace Utf8

}  // namespace vc
