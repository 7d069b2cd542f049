/*
 * Builds whole-file reads, writes and folder calls on POSIX descriptors and std::filesystem,
 * around a small process-wide state: the folder override, the resolved folder and the flush hook.
 * A write goes from WriteText through ReplaceFile to AtomicWrite, and of these three only
 * WriteText logs or runs the hook. DataPath resolves the folder on demand and keeps the answer
 * until SetDataPath marks it stale. The std::filesystem calls that touch the disk take an
 * error_code, so their failures come back as values.
 */
#include "engine/FileSystem.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace vc {
namespace fs = std::filesystem;

namespace {
// resolved counts only while resolvedValid is true. No lock guards these members; ReplaceFile can
// run on a worker thread because it never touches them.
struct State {
  std::string overridePath;
  std::string resolved;
  bool resolvedValid = false;
  std::optional<std::string> internalFiles;
  std::function<void()> flush;
};
// A function-local static is built on first use, so code running during static initialisation can
// already call in.
State& S() {
  static State s;
  return s;
}

// An unset variable and an empty one both come back as "", so callers test only for empty.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string DefaultDataPath() {
  if (std::string dir = Env("VERTICORA_DATA_DIR"); !dir.empty()) return dir;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
    return FileSystem::Join(xdg, "verticora");
  if (std::string home = Env("HOME"); !home.empty()) return FileSystem::Join(home, ".local/share/verticora");
  Debug::LogWarning("FileSystem: no HOME; using ./verticora-data as the data folder");
  return "verticora-data";
}

void Flushed() {
  if (S().flush) S().flush();
}

void LogFailure(const char* what, const std::string& path, const std::string& reason) {
  Debug::LogError(std::string("FileSystem: cannot ") + what + " " + path + ": " + reason);
}

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view text) {
  // A write may take only part of the text: with 10 bytes to go and 4 accepted, p moves on by 4
  // and left becomes 6. On a real error errno is left as it is for the caller to read.
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; best effort (not every file system supports it).
void SyncFolder(const fs::path& folder) {
#ifdef O_DIRECTORY
  // A bare file name has an empty parent path, which here means the working directory.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  (void)folder;
#endif
}

// A missing folder sets ec at once and gives an empty list; an error midway ends the loop and
// keeps the names found so far. Directory order is unspecified, hence the sort.
std::vector<std::string> List(const std::string& path, bool directories) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    bool isDir = it->is_directory(typeEc);
    if (typeEc) continue;
    // Links are followed, so a link to a folder lists as a folder. Entries that are neither, such
    // as sockets and pipes, appear in neither list.
    if (isDir == directories && (directories || it->is_regular_file(typeEc)))
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

const std::string& FileSystem::DataPath() {
  State& s = S();
  if (!s.resolvedValid) {
    s.resolved = s.overridePath.empty() ? DefaultDataPath() : s.overridePath;
    // Set before CreateDirectory, which may run the flush hook: a hook that asks for DataPath then
    // gets the stored path instead of starting a second resolution.
    s.resolvedValid = true;
    if (!CreateDirectory(s.resolved)) Debug::LogError("FileSystem: the data folder " + s.resolved + " is not usable");
  }
  return s.resolved;
}

void FileSystem::SetDataPath(std::string path) {
  // Nothing is created here; the next DataPath call resolves again. DataPath returns a reference
  // to the stored string, so a reference held from earlier will then show the new folder.
  S().overridePath = std::move(path);
  S().resolvedValid = false;
}

std::optional<std::string> FileSystem::InternalFilesPath() { return S().internalFiles; }
void FileSystem::SetInternalFilesPath(std::optional<std::string> path) { S().internalFiles = std::move(path); }
void FileSystem::SetFlushHook(std::function<void()> hook) { S().flush = std::move(hook); }

std::string FileSystem::Join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  // At most one slash is dropped from each side: "a/" and "/b" give "a/b", and "/" with "b" gives
  // "/b".
  std::string out(a);
  if (out.back() == '/') out.pop_back();
  if (b.front() == '/') b.remove_prefix(1);
  out += '/';
  out += b;
  return out;
}

std::optional<std::string> FileSystem::ReadText(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    LogFailure("read", path, std::strerror(errno));
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal arrived before any data was read; nothing is lost, so the read is simply
      // repeated.
      if (errno == EINTR) continue;
      LogFailure("read", path, std::strerror(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

namespace {
constexpr const char* kTempMark = ".tmp-";

// Writes `text` to a fresh temporary file beside `target`, syncs it and renames
// it over `destination` (the target itself, or its backup); no log, no hook.
bool AtomicWrite(const fs::path& target, const fs::path& destination, std::string_view text, std::string& error) {
  // Atomic because writes may run on several threads; each call needs its own number for its
  // temporary name.
  static std::atomic<unsigned> counter{0};
  // Same folder as the target, so the rename never crosses file systems.
  fs::path temp = target;
  // The process id separates processes and the counter separates calls: for save.txt, process 42
  // and counter 0 the name is ".save.txt.tmp-42-0". O_EXCL below makes the open fail rather than
  // reuse an existing file.
  temp.replace_filename("." + destination.filename().string() + kTempMark + std::to_string(::getpid()) + "-" +
                        std::to_string(counter++));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, text);
  // Saved now because the close and unlink below can overwrite errno. It is used only when a step
  // has failed.
  int err = errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  // close runs in either case, but its error counts only if nothing failed earlier, so the first
  // reason is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // The rename comes after the sync and close, so the final name never points at bytes that have
  // not been flushed.
  if (ok && ::rename(temp.c_str(), destination.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    error = std::strerror(err);
    return false;
  }
  return true;
}

// The whole file, or none; quiet (a missing file is normal here).
std::optional<std::string> ReadQuiet(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Text read so far is dropped, so the caller's check never judges half a file.
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}
}  // namespace

bool FileSystem::WriteText(const std::string& path, std::string_view text) {
  std::string error;
  // The null check makes an empty GoodCheck, which skips the backup step altogether.
  if (!ReplaceFile(path, text, nullptr, error)) {
    LogFailure("write", path, error);
    return false;
  }
  Flushed();
  return true;
}

bool FileSystem::ReplaceFile(const std::string& path, std::string_view text, const GoodCheck& keepOldWhenGood,
                             std::string& error) {
  const fs::path target(path);
  // A path ending in a slash, or an empty one, has no file name to build the temporary name from.
  if (target.filename().empty()) {
    error = "not a file name";
    return false;
  }
  if (keepOldWhenGood) {
    // The old file becomes the backup only when it is worth keeping: a damaged
    // file never pushes out the last good copy.
    if (std::optional<std::string> old = ReadQuiet(target); old && keepOldWhenGood(*old)) {
      const fs::path backup(BackupPath(path));
      // A hard link keeps the old bytes without copying them; where links are
      // not supported the bytes are written again.
      fs::path link = target;
      link.replace_filename("." + backup.filename().string() + kTempMark + std::to_string(::getpid()) + "-link");
      ::unlink(link.c_str());
      // The link is made under a temporary name because link() refuses an existing one, while
      // rename replaces the old backup in one step. The backup keeps the old bytes later on, since
      // AtomicWrite swaps the target's name to a new file and never writes into the old one.
      bool kept = ::link(target.c_str(), link.c_str()) == 0 && ::rename(link.c_str(), backup.c_str()) == 0;
      if (!kept) {
        ::unlink(link.c_str());
        std::string ignored;
        kept = AtomicWrite(target, backup, *old, ignored);
      }
      if (!kept) {
        // Stops before the target is touched, so the good old file stays in place when it cannot
        // be backed up.
        error = "cannot keep the last good copy " + backup.string();
        return false;
      }
    }
  }
  if (!AtomicWrite(target, target, text, error)) return false;
  // The backup sits in the same folder, so this one sync covers both renames.
  SyncFolder(target.parent_path());
  return true;
}

int FileSystem::RemoveStaleTemporaryFiles(const std::string& folder) {
  // The closing dash keeps process ids apart: ".tmp-12-" does not match ".tmp-123-0".
  const std::string own = std::string(kTempMark) + std::to_string(::getpid()) + "-";
  int removed = 0;
  for (const std::string& name : ListFiles(folder)) {
    if (name.empty() || name.front() != '.' || name.find(kTempMark) == std::string::npos) continue;
    if (name.find(own) != std::string::npos) continue;  // one of ours may be in flight
    std::error_code ec;
    if (fs::remove(Join(folder, name), ec)) ++removed;
  }
  // The hook runs once for the whole batch, and not at all when nothing was removed.
  if (removed > 0) Flushed();
  return removed;
}

void FileSystem::Flush() { Flushed(); }

bool FileSystem::FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectory(const std::string& path) {
  std::error_code ec;
  // An existing folder is no change, so the flush hook is not run.
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  // If ec is already set the second test is skipped, which keeps the reason for the log line.
  if (ec || !fs::is_directory(path, ec)) {
    LogFailure("create the folder", path, ec ? ec.message() : "a file is in the way");
    return false;
  }
  Flushed();
  return true;
}

std::vector<std::string> FileSystem::ListFiles(const std::string& path) { return List(path, false); }
std::vector<std::string> FileSystem::ListDirectories(const std::string& path) { return List(path, true); }

bool FileSystem::DeleteFile(const std::string& path) {
  std::error_code ec;
  // Also false for a folder; DeleteDirectory handles those.
  if (!fs::is_regular_file(path, ec)) return false;
  if (!fs::remove(path, ec) || ec) {
    LogFailure("delete", path, ec.message());
    return false;
  }
  Flushed();
  return true;
}

bool FileSystem::DeleteDirectory(const std::string& path, bool recursive) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  // Without recursive, a folder that still has content makes remove fail, which is logged and
  // returned as false.
  if (recursive)
    fs::remove_all(path, ec);
  else
    fs::remove(path, ec);
  if (ec) {
    LogFailure("delete the folder", path, ec.message());
    return false;
  }
  Flushed();
  return true;
}

}  // namespace vc
