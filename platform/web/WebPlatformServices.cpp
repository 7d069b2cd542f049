/*
 * Answers the engine's platform calls with small JavaScript functions, some of which return their
 * result later. Sharing is the one with a round trip: ShareFile files its callback under a fresh
 * id, the page reports the outcome through vc_web_share_done, and a frame-begin hook matches the
 * id and runs the callback. The game's code therefore hears the answer inside its own frame, not
 * from within a browser event. The queue and the pending callbacks live in one ShareState, created
 * on first use.
 */
#include "platform/web/WebPlatformServices.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

// clang-format off
EM_JS(char*, vc_web_language, (), {
  return stringToNewUTF8(navigator.language || 'en');
});
EM_JS(int, vc_web_is_mobile, (), {
  return (window.matchMedia && matchMedia('(pointer: coarse)').matches) ? 1 : 0;
});
EM_JS(void, vc_web_open_url, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});
EM_JS(void, vc_web_vibrate, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});
EM_JS(void, vc_web_wake_lock, (int on), {
  // Kept while wanted; the browser drops it when the page is hidden, so it is taken again on return.
  var w = Module.vcWake || (Module.vcWake = { want: false, lock: null });
  function take() {
    // A hidden page is refused a wake lock, so the request waits for the visibilitychange listener
    // to call this again.
    if (!w.want || w.lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(function (l) {
      w.lock = l;
      // Clearing the lock when the browser drops it lets the next call to take pass the check
      // above and ask again.
      l.addEventListener('release', function () { w.lock = null; });
    }).catch(function () {});
  }
  if (!w.listening) {
    // Set once, so repeated calls do not pile up listeners on the document.
    w.listening = true;
    document.addEventListener('visibilitychange', take);
  }
  w.want = !!on;
  if (w.want) take();
  else if (w.lock) { w.lock.release(); w.lock = null; }
});
// The share sheet, else a download; a link's query in the text ("?mode=arcade&seed=N") becomes
// a whole address on this page.
EM_JS(void, vc_web_share, (const char* pathPtr, const char* textPtr, const char* subjectPtr, int id), {
  var path = UTF8ToString(pathPtr), text = UTF8ToString(textPtr), subject = UTF8ToString(subjectPtr);
  var at = text.indexOf('?mode=');
  if (at >= 0) {
    // The query ends at the next space or at the end of the text: in "Try ?mode=arcade&seed=7 now"
    // only the middle word is resolved against the page's address, and " now" is kept after it.
    var end = text.indexOf(' ', at);
    if (end < 0) end = text.length;
    text = text.slice(0, at) + new URL(text.slice(at, end), location.href).href + text.slice(end);
  }
  var done = function (ok) { _vc_web_share_done(id, ok ? 1 : 0); };
  var bytes;
  try { bytes = FS.readFile(path); } catch (e) { done(false); return; }
  var name = path.split('/').pop();
  var ext = name.slice(name.lastIndexOf('.') + 1).toLowerCase();
  var type = ext === 'gif' ? 'image/gif' : ext === 'png' ? 'image/png' : 'application/octet-stream';
  var file = new File([bytes], name, { type: type });
  function download() {
    var a = document.createElement('a');
    a.href = URL.createObjectURL(file);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    // The object URL has to outlive the click, since the browser starts the download after this
    // code returns.
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    done(true);
  }
  if (navigator.canShare && navigator.canShare({ files: [file] })) {
    // AbortError means the player closed the sheet, which counts as not shared. Any other refusal
    // falls back to the download, and that reports success once the link is clicked, not once the
    // file is saved.
    navigator.share({ files: [file], text: text, title: subject }).then(function () { done(true); })
      .catch(function (e) { if (e && e.name === 'AbortError') done(false); else download(); });
  } else {
    download();
  }
});
// clang-format on

namespace vc {

namespace {
// Callbacks wait under their id until an answer with that id arrives in the finished list; ids
// count up from 1 and are not reused.
struct ShareState {
  std::map<int, std::function<void(bool)>> waiting;
  std::vector<std::pair<int, bool>> finished;
  int next = 1;
};
// The static initialiser runs once, so the hook is registered once. The state is never deleted,
// because the hook keeps a pointer to it.
ShareState& Shares() {
  static ShareState* s = [] {
    auto* state = new ShareState;
    // The browser answers between frames; the game hears it at the start of the next one.
    Engine::FrameBeginHooks().AddPersistent([state] {
      std::vector<std::pair<int, bool>> done;
      // Swapped out first, since a callback may share again and an unreadable file appends its
      // answer during that call, which would upset a loop over the live list.
      done.swap(state->finished);
      for (auto [id, ok] : done) {
        auto it = state->waiting.find(id);
        if (it == state->waiting.end()) continue;
        // Moved out and erased before the call, so the callback runs at most once and may itself
        // add a new share to the map.
        auto f = std::move(it->second);
        state->waiting.erase(it);
        if (f) f(ok);
      }
    });
    return state;
  }();
  return *s;
}
}  // namespace

}  // namespace vc

// C linkage and KEEPALIVE keep the name that the share script calls; it only queues the answer.
extern "C" EMSCRIPTEN_KEEPALIVE void vc_web_share_done(int id, int ok) {
  vc::Shares().finished.emplace_back(id, ok != 0);
}

namespace vc {

WebPlatformServices::WebPlatformServices() : mobile_(vc_web_is_mobile() != 0) {}

SystemLanguage WebPlatformServices::Language() const {
  char* code = vc_web_language();
  SystemLanguage language = SystemLanguageFromCode(code ? code : "");
  // stringToNewUTF8 allocates the text on the heap, and the caller has to free it.
  std::free(code);
  return language;
}

void WebPlatformServices::OpenURL(const std::string& url) {
  PlatformServices::OpenURL(url);
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning("Application: not opening \"" + url + "\" (only web and mail links)");
    return;
  }
  vc_web_open_url(url.c_str());
}

void WebPlatformServices::Quit() {
  PlatformServices::Quit();
  Debug::Log("Application: a web page cannot close itself; quit ignored");
}

// Only -1 holds the screen on; any other timeout releases the lock.
void WebPlatformServices::ApplySleepTimeout(int seconds) { vc_web_wake_lock(seconds == -1 ? 1 : 0); }

void WebPlatformServices::Vibrate(int64_t milliseconds) {
  PlatformServices::Vibrate(milliseconds);
  // Capped while still 64 bits wide, so a huge duration becomes 10000 ms and does not wrap in the
  // cast.
  vc_web_vibrate(static_cast<int>(std::min<int64_t>(milliseconds, 10000)));
}

void WebPlatformServices::RequestStoreReview() {
  PlatformServices::RequestStoreReview();
  Debug::Log("StoreReview: browsers have no review prompt");
}

void WebPlatformServices::ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                                    std::function<void(bool)> done) {
  sharedFiles.push_back(path);
  ShareState& s = Shares();
  int id = s.next++;
  s.waiting[id] = std::move(done);
  vc_web_share(path.c_str(), text.c_str(), subject.c_str(), id);
}

}  // namespace vc
