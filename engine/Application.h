// Application: the app-level platform services as the game reads them, on
// top of the installed PlatformServices (the headless one until a platform
// installs its own). The frame-rate target and sleep time-out are kept here
// and handed to the platform, which applies them (the web loop skips
// animation frames to stay under a target below the display's rate).
#pragma once

#include "engine/EventList.h"
#include "engine/PlatformServices.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

class Application {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  static PlatformServices& Services();
  // Null installs fresh headless services. The frame rate and sleep time-out are re-applied.
  static void SetServices(std::unique_ptr<PlatformServices> services);

  static void OpenURL(const std::string& url);  // empty URLs are ignored
  static void Quit();                           // sets IsQuitting
  static bool IsQuitting();
  static SystemLanguage GetSystemLanguage();
  static RuntimePlatform Platform();
  static bool IsMobilePlatform();

  static int TargetFrameRate();              // -1: the platform's default
  static void SetTargetFrameRate(int fps);   // values below 1 mean the default
  static int SleepTimeout();
  static void SetSleepTimeout(int seconds);  // kNeverSleep, kSystemSleepSetting or seconds

  // The page or window went out of the player's sight (another tab, the screen off, a call) or
  // came back: the platform tells (NotifyHidden), the game pauses on it (HiddenChanged, true when
  // hidden; told once per change).
  static void NotifyHidden(bool hidden);
  static bool IsHidden();
  static EventList<bool>& HiddenChanged();

  static void RequestStoreReview();
  // The share sheet (Web Share in the browser, a "Shared" folder on the desktop).
  static void ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                        std::function<void(bool)> done = {});

  static void ResetForTests();
};

// Short haptic pulses (the platform's vibrator; a log line on the desktop).
class Handheld {
 public:
  static void Vibrate(int64_t milliseconds);  // values below 1 do nothing
};

}  // namespace vc
