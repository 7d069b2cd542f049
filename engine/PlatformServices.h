// PlatformServices: what the game asks of the device beyond drawing, sound
// and files: open a URL, quit, the system language and platform, the frame
// rate and screen sleep it wants, a haptic pulse, the store-review prompt,
// sharing a file. The engine's facades (Application, Handheld, Share) call
// the installed implementation: desktop and web ones live in platform/; this
// base is the headless one, which changes nothing outside the process and
// only records what was asked, so tests can read it.
#pragma once

#include "engine/SystemLanguage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vc {

enum class RuntimePlatform : uint8_t { Headless, Desktop, Web };

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  virtual RuntimePlatform Platform() const { return RuntimePlatform::Headless; }
  // True on a phone or tablet (the web build on a touch-first browser).
  virtual bool IsMobile() const { return false; }
  virtual SystemLanguage Language() const { return language; }

  virtual void OpenURL(const std::string& url) { openedUrls.push_back(url); }
  // Asks the platform to end the app; the desktop loop stops, a browser tab cannot close itself.
  virtual void Quit() { ++quitRequests; }
  // Frames per second the app wants; -1 is the platform's default (the display's rate).
  virtual void ApplyTargetFrameRate(int /*fps*/) {}
  // Seconds of inactivity before the screen may sleep: -1 never, -2 the system setting.
  virtual void ApplySleepTimeout(int /*seconds*/) {}
  virtual void Vibrate(int64_t milliseconds) { vibrations.push_back(milliseconds); }
  virtual void RequestStoreReview() { ++storeReviewRequests; }
  // Offers the file at `path` to the device's share sheet (or its stand-in);
  // `done` runs in a later frame with true when it was handed over.
  virtual void ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                         std::function<void(bool)> done);

  // Only web and mail links are handed to a browser or the system.
  static bool IsOpenableUrl(const std::string& url);

  // What the headless services were asked (tests).
  SystemLanguage language = SystemLanguage::English;
  std::vector<std::string> openedUrls;
  std::vector<int64_t> vibrations;
  std::vector<std::string> sharedFiles;
  int quitRequests = 0;
  int storeReviewRequests = 0;
};

}  // namespace vc
