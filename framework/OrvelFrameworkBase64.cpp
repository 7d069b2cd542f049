// OrvelFramework's Base64 helpers (the stored form of an encoded save).
#include "framework/OrvelFramework.h"

#include <array>

namespace vc {

namespace {
constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> Inverso() {
  std::array<int8_t, 256> t{};
  // Filled with -1 because 0 is the valid value of 'A'. The next loop stops at 64, so the string's
  // closing NUL stays outside the alphabet.
  for (int8_t& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr std::array<int8_t, 256> kInverso = Inverso();
}  // namespace

std::string OrvelFramework::ToBase64(std::string_view stringa, bool safeMode) {
  std::string out;
  out.reserve((stringa.size() + 2) / 3 * 4);
  size_t i = 0;
  // Goes through unsigned char because a negative char would be sign-extended and set the upper
  // bits of n.
  auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(stringa[k])); };
  for (; i + 3 <= stringa.size(); i += 3) {
    const uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    for (int s = 18; s >= 0; s -= 6) out += kAlfabeto[(n >> s) & 63];
  }
  if (const size_t resto = stringa.size() - i; resto > 0) {
    // The last one or two bytes sit at the top of the 24 bits, with zeros after them: "Ma" (0x4D
    // 0x61) makes n 0x4D6100, indices 19, 22, 4 and one "=", so "TWE=".
    const uint32_t n = byte(i) << 16 | (resto == 2 ? byte(i + 1) << 8 : 0);
    out += kAlfabeto[(n >> 18) & 63];
    out += kAlfabeto[(n >> 12) & 63];
    out += resto == 2 ? kAlfabeto[(n >> 6) & 63] : '=';
    out += '=';
  }
  if (safeMode)
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return out;
}

std::optional<std::string> OrvelFramework::FromBase64(std::string_view stringa, bool safeMode) {
  // An empty text passes and yields an empty string, which differs from nullopt.
  if (stringa.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(stringa.size() / 4 * 3);
  for (size_t i = 0; i < stringa.size(); i += 4) {
    uint32_t n = 0;
    int padding = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = stringa[i + k];
      if (safeMode) c = c == '-' ? '+' : c == '_' ? '/' : c;
      if (c == '=') {
        // Padding only at the very end, in the last two places.
        if (i + 4 != stringa.size() || k < 2) return std::nullopt;
        ++padding;
        // Shifting for padding too keeps the 24-bit layout: "TWE=" returns to 0x4D6100, and one
        // padding place drops the third byte below.
        n <<= 6;
        continue;
      }
      const int8_t v = kInverso[static_cast<unsigned char>(c)];
      // The padding test refuses a character after "=", as in "TW=E".
      if (v < 0 || padding > 0) return std::nullopt;
      n = n << 6 | static_cast<uint32_t>(v);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace vc
