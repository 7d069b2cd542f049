/*
 * Keeps the settings text in one local storage item and catches storage errors in JavaScript, so
 * they reach C++ as a null or a 0.
 */
#include "platform/web/WebSettings.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, vc_web_settings_load, (), {
  try {
    var v = window.localStorage.getItem('verticora.settings');
    return v === null ? 0 : stringToNewUTF8(v);
  } catch (e) { return 0; }
});
EM_JS(int, vc_web_settings_store, (const char* json), {
  try { window.localStorage.setItem('verticora.settings', UTF8ToString(json)); return 1; } catch (e) { return 0; }
});
// clang-format on

namespace vc {

std::optional<std::string> WebSettings::Load() {
  char* text = vc_web_settings_load();
  // Null stands for a missing item as well as refused storage.
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

bool WebSettings::Store(const std::string& json) { return vc_web_settings_store(json.c_str()) != 0; }

}  // namespace vc
