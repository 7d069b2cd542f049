/*
 * Keeps the app-level settings in one process-wide state and forwards requests to the platform
 * services held there. The frame-rate and sleep setters store the corrected value before handing
 * it over, so services installed later can be given it again. Visibility runs the other way: the
 * platform reports it and subscribers are told. The base services' share answers through a queue
 * that a frame-begin hook drains.
 */
#include "engine/Application.h"

#include "engine/Engine.h"

#include <deque>

namespace vc {

namespace {
struct AppState {
  std::unique_ptr<PlatformServices> services = std::make_unique<PlatformServices>();
  int targetFrameRate = -1;
  int sleepTimeout = Application::kSystemSleepSetting;
  bool quitting = false;
  bool hidden = false;
  EventList<bool> hiddenChanged;
};
AppState& S() {
  static AppState* s = new AppState;  // never destroyed: services may be asked during exit
  return *s;
}

// Answers of the headless share, one frame later, as a device's would come.
std::deque<std::function<void()>>& Later() {
  // The hook is added once, on first use, and holds a raw pointer, which stays valid because the
  // queue is never deleted.
  static auto* q = [] {
    auto* queue = new std::deque<std::function<void()>>;
    Engine::FrameBeginHooks().AddPersistent([queue] {
      // The count is fixed at the start, so an answer queued by a running callback waits for the
      // next pass.
      for (size_t n = queue->size(); n > 0 && !queue->empty(); --n) {
        auto f = std::move(queue->front());
        // Popped before the call, so the callback can push to the queue freely.
        queue->pop_front();
        f();
      }
    });
    return queue;
  }();
  return *q;
}
}  // namespace

void PlatformServices::ShareFile(const std::string& path, const std::string&, const std::string&,
                                 std::function<void(bool)> done) {
  sharedFiles.push_back(path);
  if (done) Later().push_back([done] { done(true); });
}

bool PlatformServices::IsOpenableUrl(const std::string& url) {
  for (std::string scheme : {"https://", "http://", "mailto:"}) {
    if (url.rfind(scheme, 0) != 0 || url.size() <= scheme.size()) continue;
    for (char c : url)
      if (static_cast<unsigned char>(c) < 33) return false;  // no spaces or control characters
    return true;
  }
  return false;
}

PlatformServices& Application::Services() { return *S().services; }

void Application::SetServices(std::unique_ptr<PlatformServices> services) {
  AppState& s = S();
  s.services = services ? std::move(services) : std::make_unique<PlatformServices>();
  s.services->ApplyTargetFrameRate(s.targetFrameRate);
  s.services->ApplySleepTimeout(s.sleepTimeout);
}

void Application::OpenURL(const std::string& url) {
  if (!url.empty()) S().services->OpenURL(url);
}

void Application::Quit() {
  S().quitting = true;
  S().services->Quit();
}

bool Application::IsQuitting() { return S().quitting; }
SystemLanguage Application::GetSystemLanguage() { return S().services->Language(); }
RuntimePlatform Application::Platform() { return S().services->Platform(); }
bool Application::IsMobilePlatform() { return S().services->IsMobile(); }

int Application::TargetFrameRate() { return S().targetFrameRate; }

void Application::SetTargetFrameRate(int fps) {
  // Both 0 and -5 are stored as -1.
  S().targetFrameRate = fps < 1 ? -1 : fps;
  S().services->ApplyTargetFrameRate(S().targetFrameRate);
}

int Application::SleepTimeout() { return S().sleepTimeout; }

void Application::SetSleepTimeout(int seconds) {
  // For example, -7 becomes -2, while -1 and 0 pass unchanged.
  if (seconds < kSystemSleepSetting) seconds = kSystemSleepSetting;
  S().sleepTimeout = seconds;
  S().services->ApplySleepTimeout(seconds);
}

void Application::ResetForTests() {
  AppState& s = S();
  s.targetFrameRate = -1;
  s.sleepTimeout = kSystemSleepSetting;
  s.quitting = false;
  s.hidden = false;
  s.hiddenChanged.Clear();
  // Comes last, so the fresh services receive the defaults restored above.
  SetServices(nullptr);
}

void Application::NotifyHidden(bool hidden) {
  AppState& s = S();
  if (s.hidden == hidden) return;
  // Stored before the listeners run, so IsHidden already gives them the new value.
  s.hidden = hidden;
  s.hiddenChanged.Invoke(hidden);
}
bool Application::IsHidden() { return S().hidden; }
EventList<bool>& Application::HiddenChanged() { return S().hiddenChanged; }

void Application::RequestStoreReview() { S().services->RequestStoreReview(); }

void Application::ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                            std::function<void(bool)> done) {
  S().services->ShareFile(path, text, subject, std::move(done));
}

void Handheld::Vibrate(int64_t milliseconds) {
  if (milliseconds > 0) S().services->Vibrate(milliseconds);
}

}  // namespace vc
