// Forced into every C++ file of the web build (WebSetup.cmake). Emscripten
// 3.1.6's libc++ (13) has no floating-point std::to_chars / std::from_chars, which
// the native code (libstdc++) uses freely; a float argument there silently
// picks the deleted bool overload and fails to compile. These overloads stand
// in: shortest round-trip output via %g, input via strtod, with from_chars's
// rules (no leading space or '+', the end pointer, the error codes).
#pragma once

#if defined(__cplusplus)
#include <charconv>  // defines _LIBCPP_VERSION
#endif
#if defined(__cplusplus) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

namespace vc_charconv {
template <typename T>
inline to_chars_result ToChars(char* first, char* last, T value, int maxDigits) {
  char buffer[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::isnan(value) || std::isinf(value)) break;
    if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<size_t>(n));
  return {first + n, errc()};
}

template <typename T>
inline from_chars_result FromChars(const char* first, const char* last, T& value) {
  if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
    return {first, errc::invalid_argument};
  std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  size_t used = static_cast<size_t>(end - text.c_str());
  if (used == 0) return {first, errc::invalid_argument};
  bool range = errno == ERANGE || (std::isfinite(v) && !std::isfinite(static_cast<T>(v)));
  if (range) return {first + used, errc::result_out_of_range};
  value = static_cast<T>(v);
  return {first + used, errc()};
}
}  // namespace vc_charconv

inline to_chars_result to_chars(char* first, char* last, float value) {
  return vc_charconv::ToChars(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return vc_charconv::ToChars(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return vc_charconv::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return vc_charconv::FromChars(first, last, value);
}

}  // namespace std
#endif
