// The debug log. Messages go to every registered sink; the default sink
// prints to stderr. Tests install a capturing sink and assert on exact texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  using Sink = std::function<void(const LogEntry&)>;
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Turns the stderr sink on or off (tests and benchmarks keep it quiet).
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
  // Info lines (the internals' own: singletons made, scenes loaded, files read)
  // reach the console only when verbose; warnings and errors always do. Sinks
  // get every line either way.
  static void SetConsoleVerbose(bool verbose);
};

// Captures every log entry while alive; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view message) const;          // an entry equal to message
  bool ContainsSubstring(std::string_view part) const;    // an entry containing part
  int Count(std::string_view message) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int id_;
};

}  // namespace vc
