// PersistentSettings: the small persistent key-value settings store (what
// the install counter remembers), apart from the save. Values are integers,
// floats or texts under string keys, kept as one JSON object. The store is
// read on first use and written through on every change. Where it lives is
// the platform's: by default the file "settings.json" in the data folder
// (desktop, headless); the web backend installs the browser's local storage.
// An unreadable store is logged and starts empty (its next change replaces it).
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vc {

class PersistentSettings {
 public:
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual std::optional<std::string> Load() = 0;  // none: nothing stored yet
    virtual bool Store(const std::string& json) = 0;
  };

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  // Each change is stored at once; false (logged) when the backend could not store it.
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();

  // Null: the file in the data folder. The store is read again on next use.
  static void SetBackend(std::unique_ptr<Backend> backend);
  // The file backend's path: "settings.json" in the data folder.
  static std::string FilePath();
  static void ResetForTests();
};

}  // namespace vc
