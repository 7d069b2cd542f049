/*
 * Prepares the browser-backed save folder and then lets the game go on. Mount keeps the callback
 * and starts the JavaScript side, which answers through vc_web_storage_loaded on success and
 * failure alike. That function sets the data path and the flush hook before it runs the callback,
 * so the game can use its files from the first moment.
 */
#include "platform/web/WebStorage.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <emscripten.h>

namespace vc {

namespace {
std::function<void()> g_ready;
bool g_persistent = false;
}  // namespace

}  // namespace vc

// clang-format off
EM_JS(void, vc_web_storage_mount, (const char* pathPtr), {
  var path = UTF8ToString(pathPtr);
  try { FS.mkdir(path); } catch (e) {}
  var sync = { busy: false, again: false };
  Module.vcFlush = function () {
    if (sync.busy) { sync.again = true; return; }
    sync.busy = true;
    // False copies memory to IndexedDB; the true used after mounting copies the other way.
    FS.syncfs(false, function (err) {
      if (err) console.warn('WebStorage: write-back failed: ' + err);
      sync.busy = false;
      if (sync.again) { sync.again = false; Module.vcFlush(); }
    });
  };
  try {
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    _vc_web_storage_loaded(0);
    return;
  }
  FS.syncfs(true, function (err) { _vc_web_storage_loaded(err ? 0 : 1); });
});

EM_JS(void, vc_web_storage_flush, (), {
  if (Module.vcFlush) Module.vcFlush();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void vc_web_storage_loaded(int ok) {
  vc::g_persistent = ok != 0;
  if (!ok) vc::Debug::LogWarning("WebStorage: IndexedDB is not available; progress lasts for this session only");
  vc::FileSystem::SetDataPath(vc::WebStorage::kDataPath);
  vc::FileSystem::SetFlushHook([] { vc::WebStorage::Flush(); });
  // The callback is moved to a local first, so running it may set g_ready again.
  if (auto ready = std::move(vc::g_ready)) ready();
}

namespace vc {

void WebStorage::Mount(std::function<void()> ready) {
  g_ready = std::move(ready);
  vc_web_storage_mount(kDataPath);
}

void WebStorage::Flush() { vc_web_storage_flush(); }

bool WebStorage::Persistent() { return g_persistent; }

}  // namespace vc
