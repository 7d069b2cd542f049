// LocalAnalytics: custom events appended, one JSON object a line, to
// "analytics.jsonl" in the data folder: {"event", "unixMs", "values"}. The
// file is capped (the oldest lines go first) so it cannot grow without end.
#pragma once

#include "engine/Analytics.h"

#include <string>

namespace vc {

class LocalAnalytics : public Analytics {
 public:
  static constexpr size_t kDefaultMaxBytes = 256 * 1024;

  // Default path: DataPath()/analytics.jsonl.
  explicit LocalAnalytics(std::string path = {}, size_t maxBytes = kDefaultMaxBytes);
  const std::string& Path() const { return path_; }

 protected:
  void Send(const std::string& name, const Json& values) override;

 private:
  std::string path_;
  size_t maxBytes_;
};

}  // namespace vc
