// DurableWriter: the player's files written without making a frame wait for
// the disk. A durable replace (temporary file, fsync, rename, folder fsync,
// last good copy: FileSystem::ReplaceFile) costs milliseconds on a real disk,
// more than a frame can spare; in background mode a worker thread does it.
//
// Rules that keep a save whole and recent: writes land in the order they were
// asked for; a write waiting in the queue is replaced by a newer write of the
// same file (the file only ever holds a whole text that was asked for, and
// never goes back to an older one); Flush waits until everything asked for has
// landed. Failures are logged on the main thread ("FileSystem: cannot write
// ..."), at the next frame or the next call. Without background mode (the web
// build, where there are no threads, and the tests) the write happens inside
// Write, followed by the file system's flush hook.
#pragma once

#include "engine/FileSystem.h"

#include <cstdint>
#include <string>

namespace vc {

class DurableWriter {
 public:
  DurableWriter() = delete;

  static void Write(std::string path, std::string text, FileSystem::GoodCheck keepOldWhenGood = nullptr);
  // Switching off first lands every queued write.
  static void SetBackground(bool background);
  static bool Background();
  // Waits until every write asked for has landed (or failed), then logs failures.
  static void Flush();
  // Writes that have landed since the start (successful or not).
  static uint64_t Completed();
};

}  // namespace vc
