// HouseAdvert: the local advert: a full-screen card over everything with a
// countdown of `seconds` real seconds (the game's time scale may be 0
// behind it) and a skip button. It reports Finished when the countdown ends,
// Skipped when the player leaves early (or, if configured, after
// `leaveAfter` seconds), then removes itself. It survives scene loads.
#pragma once

#include "engine/Adverts.h"
#include "engine/Component.h"

#include <functional>
#include <string>

namespace vc {

class Text;

class HouseAdvert : public Component {
 public:
  using Done = std::function<void(AdResult)>;
  // Builds the card and starts the countdown.
  static HouseAdvert* Show(double seconds, Done done, double leaveAfter = -1);

  void Skip();  // the player left before the end
  double Remaining() const { return remaining_; }
  void Update() override;
  void OnDestroy() override;

 private:
  void End(AdResult result);
  double remaining_ = 5;
  double leaveAfter_ = -1;
  double shown_ = 0;
  int lastWhole_ = -1;
  Text* countdown_ = nullptr;
  Done done_;
};

}  // namespace vc
