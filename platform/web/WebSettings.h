// WebSettings: the persistent settings store in the browser's local storage
// (one item, "verticora.settings"), which survives reloads without waiting
// for IndexedDB. A browser that refuses local storage (a private window)
// keeps the settings for the session only.
#pragma once

#include "engine/PersistentSettings.h"

namespace vc {

class WebSettings : public PersistentSettings::Backend {
 public:
  std::optional<std::string> Load() override;
  bool Store(const std::string& json) override;
};

}  // namespace vc
