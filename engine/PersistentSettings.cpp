/*
 * Keeps one JSON object of settings in memory and hands its whole text to a replaceable backend.
 * Getters and setters reach the object through Values(), which loads it when needed; a change then
 * goes through Store() before the setter returns. Backend and object share one static state, so
 * swapping the backend also drops the loaded object.
 */
#include "engine/PersistentSettings.h"

#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cmath>

namespace vc {

namespace {
class FileBackend : public PersistentSettings::Backend {
 public:
  std::optional<std::string> Load() override {
    const std::string path = PersistentSettings::FilePath();
    if (!FileSystem::FileExists(path)) return std::nullopt;
    return FileSystem::ReadText(path);
  }
  bool Store(const std::string& json) override {
    const std::string& dir = FileSystem::DataPath();
    return FileSystem::CreateDirectory(dir) && FileSystem::WriteText(PersistentSettings::FilePath(), json);
  }
};

struct SettingsState {
  std::unique_ptr<PersistentSettings::Backend> backend = std::make_unique<FileBackend>();
  // None means not loaded yet, which differs from a loaded but empty object.
  std::optional<nlohmann::ordered_json> values;
};
SettingsState& S() {
  static SettingsState state;
  return state;
}

nlohmann::ordered_json& Values() {
  SettingsState& s = S();
  if (s.values) return *s.values;
  // The empty object goes in before loading, so absent or unreadable text still leaves something
  // to return and Load() is not repeated on each access.
  s.values = nlohmann::ordered_json::object();
  std::optional<std::string> text = s.backend->Load();
  if (!text) return *s.values;
  std::string error;
  auto parsed = ParseJson(*text, error);
  if (parsed && parsed->is_object()) {
    s.values = std::move(*parsed);
  } else {
    Debug::LogWarning("PersistentSettings: the stored settings cannot be read (" +
                      (error.empty() ? std::string("not an object") : error) + "); starting empty");
  }
  return *s.values;
}

// On failure the change stays in memory: getters see it, and the next successful store writes it
// too.
bool Store() {
  if (S().backend->Store(Values().dump())) return true;
  Debug::LogWarning("PersistentSettings: cannot store the settings");
  return false;
}
}  // namespace

std::string PersistentSettings::FilePath() { return FileSystem::Join(FileSystem::DataPath(), "settings.json"); }

bool PersistentSettings::HasKey(const std::string& key) { return Values().contains(key); }

int PersistentSettings::GetInt(const std::string& key, int fallback) {
  auto& v = Values();
  auto it = v.find(key);
  if (it == v.end() || !it->is_number()) return fallback;
  // Checked as a double because casting an out-of-range value to int is undefined: 3.9 gives 3,
  // 3000000000 gives the fallback.
  const double d = it->get<double>();
  return std::isfinite(d) && d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int>(d) : fallback;
}

float PersistentSettings::GetFloat(const std::string& key, float fallback) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string PersistentSettings::GetString(const std::string& key, const std::string& fallback) {
  auto& v = Values();
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool PersistentSettings::SetInt(const std::string& key, int value) {
  Values()[key] = value;
  return Store();
}

bool PersistentSettings::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity; they would be dumped as null, which GetFloat rejects after a
  // reload.
  Values()[key] = std::isfinite(value) ? value : 0.0f;
  return Store();
}

bool PersistentSettings::SetString(const std::string& key, const std::string& value) {
  Values()[key] = value;
  return Store();
}

bool PersistentSettings::DeleteKey(const std::string& key) {
  // An absent key counts as success and writes nothing.
  if (Values().erase(key) == 0) return true;
  return Store();
}

bool PersistentSettings::DeleteAll() {
  Values() = nlohmann::ordered_json::object();
  return Store();
}

void PersistentSettings::SetBackend(std::unique_ptr<Backend> backend) {
  SettingsState& s = S();
  s.backend = backend ? std::move(backend) : std::make_unique<FileBackend>();
  // Without this, values from the previous backend would be served and stored into the new one.
  s.values.reset();
}

void PersistentSettings::ResetForTests() { SetBackend(nullptr); }

}  // namespace vc
