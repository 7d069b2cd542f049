/*
 * Logs each event by reading the stored text, adding a line and writing the whole file back.
 */
#include "platform/services/LocalAnalytics.h"

#include "engine/FileSystem.h"

#include <chrono>

namespace vc {

LocalAnalytics::LocalAnalytics(std::string path, size_t maxBytes)
    : path_(path.empty() ? FileSystem::Join(FileSystem::DataPath(), "analytics.jsonl") : std::move(path)),
      maxBytes_(maxBytes) {}

void LocalAnalytics::Send(const std::string& name, const Json& values) {
  using namespace std::chrono;
  Json line = Json::object();
  line["event"] = name;
  line["unixMs"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  line["values"] = values;
  std::string text;
  if (FileSystem::FileExists(path_)) text = FileSystem::ReadText(path_).value_or("");
  text += DumpJson(line, false) + "\n";  // one line per event
  // With a cap of 100 and 130 bytes of text, the search starts at offset 30 and everything up to
  // the next newline goes, so no partial line remains. A single line longer than the cap leaves
  // the file empty.
  if (text.size() > maxBytes_) {
    // Keep the newest whole lines within the cap.
    size_t cut = text.find('\n', text.size() - maxBytes_);
    text = cut == std::string::npos ? std::string() : text.substr(cut + 1);
  }
  FileSystem::WriteText(path_, text);
}

}  // namespace vc
