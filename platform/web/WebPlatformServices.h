// WebPlatformServices: the browser's equivalents of the phone's services:
// navigator.language, a coarse pointer for "mobile", window.open for links,
// navigator.vibrate, a screen wake lock while the game asks the screen to
// stay on, and the Web Share API for files (a download when the browser
// cannot share files). A page cannot quit itself; the frame-rate target is
// applied by the page's frame loop (WebApp), which skips animation frames.
#pragma once

#include "engine/PlatformServices.h"

namespace vc {

class WebPlatformServices : public PlatformServices {
 public:
  WebPlatformServices();
  RuntimePlatform Platform() const override { return RuntimePlatform::Web; }
  bool IsMobile() const override { return mobile_; }
  SystemLanguage Language() const override;
  void OpenURL(const std::string& url) override;
  void Quit() override;
  void ApplySleepTimeout(int seconds) override;
  void Vibrate(int64_t milliseconds) override;
  void RequestStoreReview() override;
  void ShareFile(const std::string& path, const std::string& text, const std::string& subject,
                 std::function<void(bool)> done) override;

 private:
  bool mobile_ = false;
};

}  // namespace vc
