// LocalAdverts: rewarded adverts without a network: Show puts up the house
// advert (HouseAdvert) and reports its result. Settings stand in for what a
// real service does: no fill (nothing ready), the player leaving early, or
// an advert that fails to play.
#pragma once

#include "engine/Adverts.h"

#include <memory>

namespace vc {

class LocalAdverts : public Adverts {
 public:
  struct Options {
    double fillDelay = 0.5;        // seconds after Initialize until adverts are ready
    double advertSeconds = 5;      // the countdown
    bool noFill = false;           // no advert ever ready
    double leaveAfter = -1;        // >= 0: the player leaves after this many seconds
    bool failToPlay = false;       // Show fails instead of playing
  };

  LocalAdverts() : LocalAdverts(Options{}) {}
  explicit LocalAdverts(Options options) : options_(options) {}

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, Done done) override;
  bool IsShowing() const override { return showing_; }
  Options& Settings() { return options_; }

 private:
  Options options_;
  bool initialized_ = false;
  bool showing_ = false;
  double readyAt_ = 0;  // frame-clock seconds
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the advert's answer may outlive us
};

}  // namespace vc
