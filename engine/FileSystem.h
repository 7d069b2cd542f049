// FileSystem: the app's private files folder and whole-file text storage.
//
// The data folder is, in order of preference: the path given to SetDataPath,
// the VERTICORA_DATA_DIR environment variable, $XDG_DATA_HOME/verticora, and
// ~/.local/share/verticora. The web backend mounts IndexedDB at a path, passes
// it to SetDataPath and installs a flush hook that persists the mount; the
// hook runs after every change (write or delete).
//
// Every write is atomic: the text goes to a temporary file in the target's
// folder, is flushed to disk (fsync), and is renamed over the target, so a
// crash or a full disk mid-write leaves either the old file or the new one,
// never a torn one; the folder is synced too, so the rename itself survives a
// power cut. Failures are logged ("FileSystem: ...") and reported by the
// return value; nothing throws.
//
// ReplaceFile is the same write for files that must never go back in time
// (the player's save): before it replaces a file the caller's check calls
// good, that file is kept as "<name>.bak", the last good copy. It neither
// logs nor runs the flush hook, so the background writer can run it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

class FileSystem {
 public:
  // The app's private files folder (created on first use; absolute or relative
  // to the working directory when the override is relative).
  static const std::string& DataPath();
  // Overrides the data folder ("" returns to the default resolution).
  static void SetDataPath(std::string path);

  // The platform's internal files folder when a backend reports one (phones);
  // none on the desktop, where callers fall back to DataPath().
  static std::optional<std::string> InternalFilesPath();
  static void SetInternalFilesPath(std::optional<std::string> path);

  // Runs after every successful change of a file or folder (web: persist IndexedDB).
  static void SetFlushHook(std::function<void()> hook);

  // a + "/" + b, without doubling a separator.
  static std::string Join(std::string_view a, std::string_view b);

  // The whole file as bytes; none (logged) when it is missing or unreadable.
  static std::optional<std::string> ReadText(const std::string& path);
  // Replaces the file atomically; the folder must exist. False (logged) on failure.
  static bool WriteText(const std::string& path, std::string_view text);

  // WriteText with an optional last good copy (see above); on failure `error`
  // holds the reason. Safe to call from a worker thread.
  using GoodCheck = std::function<bool(std::string_view text)>;
  static bool ReplaceFile(const std::string& path, std::string_view text, const GoodCheck& keepOldWhenGood,
                          std::string& error);
  static std::string BackupPath(const std::string& path) { return path + ".bak"; }
  // Removes temporary files a killed writer left in the folder (not this
  // process's own); how many went.
  static int RemoveStaleTemporaryFiles(const std::string& folder);
  // Runs the flush hook (after changes made without it, e.g. ReplaceFile).
  static void Flush();

  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);
  // Creates the folder and any missing parents; true when it exists afterwards.
  static bool CreateDirectory(const std::string& path);
  // Names (not paths) directly inside the folder, sorted; empty when it is missing.
  static std::vector<std::string> ListFiles(const std::string& path);
  static std::vector<std::string> ListDirectories(const std::string& path);
  // True when a file was removed; a missing file is false without a log line.
  static bool DeleteFile(const std::string& path);
  // Removes the folder (with its content when recursive); a missing folder is false.
  static bool DeleteDirectory(const std::string& path, bool recursive = false);
};

}  // namespace vc
