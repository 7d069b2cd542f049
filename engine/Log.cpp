/*
 * Formats each message once into an entry, prints it to stderr if the console switches allow, then
 * hands it to the registered sinks in the order they were added. Sinks, switches and the id
 * counter are process-wide state. A capture object is itself a sink, registered for exactly its
 * own lifetime.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vc {
namespace {
struct SinkSlot {
  int id;
  Debug::Sink sink;
};
// Built on first call, so logging works even from another file's static initialiser.
std::vector<SinkSlot>& Sinks() {
  static std::vector<SinkSlot> sinks;
  return sinks;
}
bool g_console = true;
bool g_verbose = false;
int g_nextId = 1;
}  // namespace

void Debug::Log(std::string_view m) { Write(LogLevel::Info, m); }
void Debug::LogWarning(std::string_view m) { Write(LogLevel::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogLevel::Error, m); }

void Debug::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  if (g_console && (level != LogLevel::Info || g_verbose)) {
    const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%s\n", tag, entry.message.c_str());
  }
  // Copy: a sink may add or remove sinks while it runs.
  auto sinks = Sinks();
  // A sink removed during this loop still gets the current entry; one added gets only later ones.
  for (auto& slot : sinks) slot.sink(entry);
}

int Debug::AddSink(Sink sink) {
  int id = g_nextId++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

// Ids count up and are not handed out again, so an unknown or already removed id changes nothing.
void Debug::RemoveSink(int id) {
  auto& s = Sinks();
  s.erase(std::remove_if(s.begin(), s.end(), [id](const SinkSlot& x) { return x.id == id; }), s.end());
}

void Debug::SetConsoleEnabled(bool enabled) { g_console = enabled; }
bool Debug::ConsoleEnabled() { return g_console; }
void Debug::SetConsoleVerbose(bool verbose) { g_verbose = verbose; }

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor must unregister it.
  id_ = Debug::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}
LogCapture::~LogCapture() { Debug::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::ContainsSubstring(std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}

// Compares whole messages without the "warning: " or "error: " tag, which goes only to stderr.
int LogCapture::Count(std::string_view message) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.message == message; }));
}

}  // namespace vc
