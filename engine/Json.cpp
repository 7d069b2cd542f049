#include "engine/Json.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vc {

double FloatToJsonDouble(float value) {
  char buffer[64];
#if defined(_LIBCPP_VERSION)
  // Emscripten's libc++ has no floating-point to_chars: find the shortest
  // %g form that reads back as the same float (at most 9 digits).
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
#else
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
#endif
  return std::strtod(buffer, nullptr);
}

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(std::string("JSON: cannot read ") + std::string(what) + ": " + e.what());
    return std::nullopt;
  }
}

std::string DumpJson(const Json& json, bool pretty) {
  return json.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {
void LogRecordFieldError(const char* field, const char* reason) {
  Debug::LogWarning(std::string("JSON: field \"") + field + "\" ignored: " + reason);
}
}  // namespace detail
}  // namespace vc
