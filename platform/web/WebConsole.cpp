/*
 * Forwards engine log entries to the browser console, with each level reduced to a number that the
 * JavaScript side turns into a console call.
 */
#include "platform/web/WebConsole.h"

#include "engine/Log.h"

#include <emscripten.h>

namespace vc {

namespace {
EM_JS(void, vc_console_write, (int level, const char* text), {
  var line = UTF8ToString(text);
  if (level === 2) console.error(line);
  else if (level === 1) console.warn(line);
  else console.log(line);
});
}  // namespace

void WebConsole::Install(bool verbose) {
  // Turned off before the sink is added, or lines would reach the page by two routes.
  Debug::SetConsoleEnabled(false);
  Debug::AddSink([verbose](const LogEntry& e) {
    if (e.level == LogLevel::Info && !verbose) return;
    const int level = e.level == LogLevel::Error ? 2 : e.level == LogLevel::Warning ? 1 : 0;
    vc_console_write(level, e.message.c_str());
  });
}

}  // namespace vc
