// DesktopPlatformServices: the desktop's equivalents of the phone's
// services. URLs open in the user's browser (xdg-open); the language comes
// from the locale (VERTICORA_LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a pulse is
// a log line; shared files are copied into the "Shared" folder of the data
// folder; quitting is left to the window loop, which reads
// Application::IsQuitting.
#pragma once

#include "engine/PlatformServices.h"

namespace vc {

class DesktopPlatformServices : public PlatformServices {
 public:
  DesktopPlatformServices();

  RuntimePlatform Platform() const override { return RuntimePlatform::Desktop; }
  SystemLanguage Language() const override { return language_; }
  void OpenURL(const std::string& url) override;
  void Quit() override;
  void ApplyTargetFrameRate(int fps) override;
  void Vibrate(int64_t milliseconds) override;
  void RequestStoreReview() override;
  void ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                 std::function<void(bool)> done) override;

  // The first locale variable that is set, as the desktop reads it.
  static SystemLanguage LanguageFromEnvironment();

 private:
  SystemLanguage language_;
};

}  // namespace vc
