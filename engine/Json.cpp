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

namespace {
// The depth of the deepest array or object in text, counted without building
// anything (strings skipped): stops early once past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& reason) {
  // Building (and copying, as the ordered object does when it grows) a value
  // recurses once per level: a deep enough file would overflow the stack.
  if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
    reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    reason = e.what();
    return std::nullopt;
  }
}

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
  std::string reason;
  std::optional<Json> json = ParseJson(text, reason);
  if (!json) Debug::LogError(std::string("JSON: cannot read ") + std::string(what) + ": " + reason);
  return json;
}

std::string DumpJson(const Json& json, bool pretty) {
  return json.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {
void LogRecordFieldError(const char* field, const char* reason) {
  Debug::LogWarning(std::string("JSON: field \"") + field + "\" ignored: " + reason);
}

void ReadUnknownMembers(const Json& j, const char* const* known, size_t count, Json& unknown) {
  unknown = Json::object();
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool isKnown = false;
    for (size_t i = 0; i < count && !isKnown; ++i) isKnown = it.key() == known[i];
    if (!isKnown) unknown[it.key()] = it.value();
  }
}

void WriteUnknownMembers(Json& j, const Json& unknown) {
  if (!unknown.is_object()) return;
  for (auto it = unknown.begin(); it != unknown.end(); ++it)
    if (!j.contains(it.key())) j[it.key()] = it.value();
}
}  // namespace detail
}  // namespace vc
