/*
 * Turns resource paths into files or registered assets, keeping the chosen content folder and the
 * registry in one process-wide State. Lookups by type go through FindRegistered first, and text
 * and JSON loads go through FindFile, which checks the path before any file is touched.
 * RegisterErased applies the same check, so registry keys follow the same path rules as files.
 * List merges both sources into one sorted set of paths. State has no lock.
 */
#include "engine/Resources.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace vc {
namespace fs = std::filesystem;

namespace {
struct Registered {
  // Type-erased pointer; type records what it really points to and must match before it is cast
  // back.
  std::shared_ptr<void> asset;
  std::type_index type;
  std::string typeName;
};

struct State {
  std::string overrideDir;
  std::string resolved;
  bool resolvedValid = false;
  // Transparent comparison lets find and lower_bound take a string_view without building a string,
  // and the sorted keys let List scan one folder as a range.
  std::map<std::string, Registered, std::less<>> registry;
};
// Built on first use, so it is ready even when called during static initialization.
State& S() {
  static State s;
  return s;
}

bool IsDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::string DefaultContentDir() {
  if (const char* env = std::getenv("VERTICORA_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  // Where this link cannot be read, ec is set and the search goes on to the working directory.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && IsDir(exe.parent_path() / "content")) return (exe.parent_path() / "content").string();
  if (IsDir("content")) return "content";
  return VERTICORA_SOURCE_DIR "/content";
}

std::string Quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

// Natural order: runs of digits compare by value, the rest by character.
bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    bool da = a[i] >= '0' && a[i] <= '9', db = b[j] >= '0' && b[j] <= '9';
    if (da && db) {
      size_t ei = i, ej = j;
      while (ei < a.size() && a[ei] >= '0' && a[ei] <= '9') ++ei;
      while (ej < b.size() && b[ej] >= '0' && b[ej] <= '9') ++ej;
      // Compare by value without overflow: skip leading zeros, then length, then digits.
      size_t zi = i, zj = j;
      while (zi + 1 < ei && a[zi] == '0') ++zi;
      while (zj + 1 < ej && b[zj] == '0') ++zj;
      // With leading zeros skipped, the longer run is the larger number: "007" against "10"
      // compares lengths 1 and 2, so 7 comes first.
      if (ei - zi != ej - zj) return ei - zi < ej - zj;
      int c = a.compare(zi, ei - zi, b, zj, ej - zj);
      if (c != 0) return c < 0;
      // Equal values may have runs of different length, so each index jumps to the end of its own
      // run.
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One name ran out first; the one with less text left sorts first, so "Livello" precedes
  // "Livello_2".
  if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
  return a < b;  // equal by value ("01" vs "1"): any fixed order
}

// Removes one extension at most, and leaves a name that is nothing but an extension whole.
std::string StripResourceExtension(const std::string& name) {
  for (std::string_view ext : {".json", ".txt"})
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
      return name.substr(0, name.size() - ext.size());
  return name;
}
}  // namespace

const std::string& Resources::ContentDir() {
  State& s = S();
  // The folder is worked out once and cached, so later changes to the environment variable or
  // working directory go unnoticed until SetContentDir clears the flag. The returned reference is
  // to this cached string, whose text can then change.
  if (!s.resolvedValid) {
    s.resolved = s.overrideDir.empty() ? DefaultContentDir() : s.overrideDir;
    s.resolvedValid = true;
  }
  return s.resolved;
}

void Resources::SetContentDir(std::string dir) {
  S().overrideDir = std::move(dir);
  S().resolvedValid = false;
}

std::string Resources::ResourcesDir() { return FileSystem::Join(ContentDir(), "Resources"); }

bool Resources::IsValidPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The <= gives a trailing slash its own pass: for "a/", start reaches 2, the last part is empty
  // and the path is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Resources::FindFile(std::string_view path) {
  if (!IsValidPath(path)) return std::nullopt;
  const std::string base = FileSystem::Join(ResourcesDir(), path);
  for (const char* ext : {".json", ".txt", ""})
    if (FileSystem::FileExists(base + ext)) return base + ext;
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
  return S().registry.find(path) != S().registry.end() || FindFile(path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = FindFile(path);
  if (!file) {
    LogNotFound(path);
    return std::nullopt;
  }
  return FileSystem::ReadText(*file);
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  return ParseJson(*text, "resource " + Quoted(path));
}

std::vector<std::string> Resources::List(std::string_view folder) {
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  // Trailing slashes are already trimmed, so "Livelli/" is accepted and "/" alone means the root.
  if (!folder.empty() && !IsValidPath(folder)) {
    Debug::LogError("Resources: invalid path " + Quoted(folder));
    return {};
  }
  const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  std::vector<std::string> paths;
  for (const std::string& name : FileSystem::ListFiles(FileSystem::Join(ResourcesDir(), folder)))
    if (name.front() != '.') paths.push_back(prefix + StripResourceExtension(name));
  // Keys sharing the prefix sit next to each other in the map, so the scan starts at the first and
  // stops at the first mismatch. The prefix ends in "/", which keeps "Livelli2/x" out of
  // "Livelli".
  for (auto it = S().registry.lower_bound(prefix); it != S().registry.end(); ++it) {
    const std::string& key = it->first;
    if (key.compare(0, prefix.size(), prefix) != 0) break;
    // A further slash means the asset lies in a subfolder, so it is left out.
    if (key.find('/', prefix.size()) == std::string::npos) paths.push_back(key);
  }
  std::sort(paths.begin(), paths.end(), NaturalLess);
  // Identical paths are adjacent after sorting, so a file and an asset of one name, or a .json and
  // .txt pair, become one entry.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void Resources::RegisterErased(std::string_view path, std::shared_ptr<void> asset, std::type_index type,
                               std::string_view typeName) {
  if (!IsValidPath(path)) {
    Debug::LogError("Resources: invalid path " + Quoted(path));
    return;
  }
  if (!asset) {
    Unregister(path);
    return;
  }
  auto it = S().registry.find(path);
  Registered entry{std::move(asset), type, std::string(typeName)};
  // Replacing an asset drops only the registry's reference; callers still holding the old
  // shared_ptr keep it alive.
  if (it == S().registry.end())
    S().registry.emplace(std::string(path), std::move(entry));
  else
    it->second = std::move(entry);
}

bool Resources::Unregister(std::string_view path) {
  auto it = S().registry.find(path);
  if (it == S().registry.end()) return false;
  S().registry.erase(it);
  return true;
}

void Resources::ClearRegistry() { S().registry.clear(); }

Resources::Found Resources::FindRegistered(std::string_view path, std::type_index type, std::string_view typeName) {
  auto it = S().registry.find(path);
  if (it == S().registry.end()) return {};
  // The match is exact: an asset registered as a derived type is not found by its base, because a
  // cast from void cannot adjust the pointer.
  if (it->second.type != type) {
    Debug::LogError("Resources: " + Quoted(path) + " is a " + it->second.typeName + ", not a " +
                    std::string(typeName));
    // Reporting it as registered makes Load return null at once instead of falling back to a file
    // at that path.
    return {true, nullptr};
  }
  return {true, it->second.asset};
}

void Resources::LogNotFound(std::string_view path) {
  if (IsValidPath(path))
    Debug::LogWarning("Resources: not found " + Quoted(path));
  else
    Debug::LogError("Resources: invalid path " + Quoted(path));
}

void Resources::LogBadRecord(std::string_view path, std::string_view typeName, const char* reason) {
  Debug::LogError("Resources: " + Quoted(path) + " is not a valid " + std::string(typeName) + ": " + reason);
}

}  // namespace vc
