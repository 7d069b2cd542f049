// Resources: authored content and code-registered assets, found by path.
//
// A resource path is relative to content/Resources/ and has no extension:
// "Livelli/Livello_3" is the file content/Resources/Livelli/Livello_3.json
// (or .txt, or a file of exactly that name). Code can also register in-memory
// assets (generated meshes, clips, builder data) under a path; Load<T> looks in
// that registry first and then reads the file as a JSON record of T.
//
// The content folder is, in order: the one given to SetContentDir, the
// VERTICORA_CONTENT_DIR environment variable, a "content" folder next to the
// executable, one in the working directory, and the source tree's content/.
//
// Nothing here throws or crashes: a missing, malformed or mistyped resource
// gives none and a log line starting "Resources: ". Paths that would leave the
// content folder (absolute, "..", backslashes) are refused the same way.
#pragma once

#include "engine/Json.h"
#include "engine/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace vc {

class Resources {
 public:
  static const std::string& ContentDir();
  static void SetContentDir(std::string dir);  // "" returns to the default resolution
  static std::string ResourcesDir();           // ContentDir() + "/Resources"

  // Relative, inside the content folder: no leading "/", no ".." or "." part,
  // no empty part, no backslash.
  static bool IsValidPath(std::string_view path);

  // The file a path resolves to (.json, then .txt, then the exact name); none
  // without a log line when there is no such file.
  static std::optional<std::string> FindFile(std::string_view path);
  // A registered asset or a file exists at the path (quiet).
  static bool Exists(std::string_view path);

  static std::optional<std::string> LoadText(std::string_view path);
  template <typename T>
  static std::optional<T> LoadRecord(std::string_view path);

  // The registered asset of type T, else (for a JSON-readable T) a fresh record
  // read from the file, else null. std::string loads the file's text.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path);
  // Every resource of the folder that loads as T, in List order.
  template <typename T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);

  // Resource paths directly inside a folder ("" is the root): files without
  // their .json/.txt extension and registered assets, without duplicates, in
  // natural order ("Livello_2" before "Livello_10"). Hidden files are skipped.
  static std::vector<std::string> List(std::string_view folder);

  // Registers (or replaces) an asset; a null asset removes the path.
  template <typename T>
  static void Register(std::string_view path, std::shared_ptr<T> asset);
  static bool Unregister(std::string_view path);
  static void ClearRegistry();

 private:
  struct Found {
    bool registered = false;  // something is registered at the path
    std::shared_ptr<void> asset;  // set when it has the asked type
  };
  static void RegisterErased(std::string_view path, std::shared_ptr<void> asset, std::type_index type,
                             std::string_view typeName);
  static Found FindRegistered(std::string_view path, std::type_index type, std::string_view typeName);
  static std::optional<Json> LoadJson(std::string_view path);
  static void LogNotFound(std::string_view path);  // or "invalid path" when it is one
  static void LogBadRecord(std::string_view path, std::string_view typeName, const char* reason);
};

template <typename T>
concept JsonReadable = requires(const Json& j, T& value) { j.get_to(value); };

template <typename T>
std::optional<T> Resources::LoadRecord(std::string_view path) {
  static_assert(JsonReadable<T>, "LoadRecord needs a type with from_json (VC_RECORD)");
  std::optional<Json> json = LoadJson(path);
  if (!json) return std::nullopt;
  try {
    T value{};
    json->get_to(value);
    return value;
  } catch (const nlohmann::json::exception& e) {
    LogBadRecord(path, TypeName<T>(), e.what());
    return std::nullopt;
  }
}

template <typename T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  Found found = FindRegistered(path, std::type_index(typeid(T)), TypeName<T>());
  if (found.registered) return std::static_pointer_cast<T>(found.asset);
  if constexpr (std::is_same_v<T, std::string>) {
    auto text = LoadText(path);
    return text ? std::make_shared<std::string>(std::move(*text)) : nullptr;
  } else if constexpr (JsonReadable<T>) {
    auto record = LoadRecord<T>(path);
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
  } else {
    LogNotFound(path);  // or the path is invalid: it says which
    return nullptr;
  }
}

template <typename T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<T>> out;
  for (const std::string& path : List(folder))
    if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
  return out;
}

template <typename T>
void Resources::Register(std::string_view path, std::shared_ptr<T> asset) {
  RegisterErased(path, std::const_pointer_cast<void>(std::static_pointer_cast<const void>(asset)),
                 std::type_index(typeid(T)), TypeName<T>());
}

}  // namespace vc
