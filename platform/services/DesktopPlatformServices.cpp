/*
 * Carries out the platform requests on a desktop with POSIX processes, plain files and log lines.
 * Several methods call the PlatformServices version first and then add the desktop's part. Share
 * results go through a queue that the engine's frame-begin hook drains, so ShareFile returns
 * before its caller hears the answer. The language is read once, at construction.
 */
#if !defined(__EMSCRIPTEN__)
#include "platform/services/DesktopPlatformServices.h"

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <deque>
#include <filesystem>

extern char** environ;

namespace vc {

namespace {
// Share answers arrive in a later frame, as from a share sheet.
void Later(std::function<void()> f) {
  // Made on first use together with its hook, and never deleted: the persistent hook keeps the raw
  // pointer, so the queue must outlive it.
  static auto* queue = [] {
    auto* q = new std::deque<std::function<void()>>;
    Engine::FrameBeginHooks().AddPersistent([q] {
      // The count is taken before the loop, so a callback queued by another waits a frame: with
      // two queued and the first adding a third, two run now. Each is popped before it runs, so it
      // may push freely.
      for (size_t n = q->size(); n > 0 && !q->empty(); --n) {
        auto g = std::move(q->front());
        q->pop_front();
        g();
      }
    });
    return q;
  }();
  queue->push_back(std::move(f));
}
}  // namespace

DesktopPlatformServices::DesktopPlatformServices() : language_(LanguageFromEnvironment()) {}

SystemLanguage DesktopPlatformServices::LanguageFromEnvironment() {
  for (const char* name : {"VERTICORA_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to an empty string is passed over like an unset one: with LC_ALL empty and
    // LANG it_IT, LANG decides.
    const char* v = std::getenv(name);
    if (v && *v) return SystemLanguageFromCode(v);
  }
  return SystemLanguage::English;
}

void DesktopPlatformServices::OpenURL(const std::string& url) {
  // The base call comes before the check, so it receives refused addresses too.
  PlatformServices::OpenURL(url);
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning("Application: not opening \"" + url + "\" (only web and mail links)");
    return;
  }
  // A shell starts xdg-open in the background and exits at once, so the
  // browser's start-up never holds a frame and leaves no zombie behind.
  pid_t pid = 0;
  // The url travels as the argument $1, not as part of the script, so characters such as & or ; in
  // it are not read as shell syntax. The second "sh" fills $0.
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                  const_cast<char*>("xdg-open \"$1\" >/dev/null 2>&1 &"), const_cast<char*>("sh"),
                  const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "sh", nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("Application: cannot open " + url);
    return;
  }
  waitpid(pid, nullptr, 0);
  Debug::Log("Application: opening " + url);
}

void DesktopPlatformServices::Quit() {
  PlatformServices::Quit();
  Debug::Log("Application: quit requested");
}

void DesktopPlatformServices::ApplyTargetFrameRate(int fps) {
  if (fps > 0) Debug::Log("Application: target frame rate " + std::to_string(fps));
}

void DesktopPlatformServices::Vibrate(int64_t milliseconds) {
  PlatformServices::Vibrate(milliseconds);
  Debug::Log("Vibration: " + std::to_string(milliseconds) + " ms");
}

void DesktopPlatformServices::RequestStoreReview() {
  PlatformServices::RequestStoreReview();
  Debug::Log("StoreReview: the store's review prompt would open here");
}

void DesktopPlatformServices::ShareFile(const std::string& path, const std::string& text, const std::string&,
                                        std::function<void(bool)> done) {
  // Recorded before the copy, so a share that fails is listed as well.
  sharedFiles.push_back(path);
  std::string folder = FileSystem::Join(FileSystem::DataPath(), "Shared");
  std::error_code ec;
  bool ok = FileSystem::CreateDirectory(folder);
  std::string target = FileSystem::Join(folder, std::filesystem::path(path).filename().string());
  if (ok) {
    // The error_code overload reports a failed copy through ec instead of throwing; a file of the
    // same name from an earlier share is replaced.
    std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing, ec);
    ok = !ec;
  }
  // The share text (an Arcade run's challenge link) goes beside the picture, where a player
  // who shares the file by hand finds it to paste.
  if (ok) {
    // A picture run.gif gets its text in run.txt. Failing to write it is only logged: the share
    // still counts as done, since ok speaks for the picture.
    std::string caption = (std::filesystem::path(target).replace_extension(".txt")).string();
    if (!FileSystem::WriteText(caption, text + "\n")) Debug::LogWarning("Share: cannot write " + caption);
  }
  if (ok) Debug::Log("Share: \"" + text + "\" saved as " + target);
  else Debug::LogWarning("Share: cannot copy " + path + " to " + folder);
  // The lambda copies done and ok, because this call has returned by the time it runs.
  if (done) Later([done, ok] { done(ok); });
}

}  // namespace vc
#endif
