// WebStorage: the app's private files folder in the browser. Emscripten's
// IDBFS keeps a folder of the in-memory file system in IndexedDB; it is
// loaded once before the game starts (asynchronously) and written back
// after every change through FileSystem's flush hook. Write-backs never
// overlap: a flush asked for while one runs is done once when it ends.
#pragma once

#include <functional>

namespace vc {

class WebStorage {
 public:
  static constexpr const char* kDataPath = "/verticora";

  // Mounts IndexedDB at kDataPath, makes it FileSystem's data folder and
  // flush hook, and calls `ready` once the stored files are loaded (also when
  // IndexedDB is unavailable, e.g. in a private window: then files last for
  // the session only, and that is logged).
  static void Mount(std::function<void()> ready);
  static void Flush();
  static bool Persistent();  // false when IndexedDB failed to load
};

}  // namespace vc
