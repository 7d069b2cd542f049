/*
 * Offers rewarded adverts without a network: Initialize starts the fill delay, IsReady checks it
 * against the clock and the settings, and Show plays the house advert or answers with a reason for
 * the failure.
 */
#include "platform/services/LocalAdverts.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/services/HouseAdvert.h"

namespace vc {

void LocalAdverts::Initialize(const std::string& gameId, bool testMode) {
  if (initialized_) return;
  initialized_ = true;
  // Only the first call gets here, so a repeated Initialize cannot push the time back: started at
  // 10.0 s with a 0.5 s delay, adverts are ready from 10.5 s.
  readyAt_ = Time::RealtimeSinceStartup() + options_.fillDelay;
  Debug::Log("Adverts: local service initialised (game " + gameId + (testMode ? ", test mode)" : ")"));
}

bool LocalAdverts::IsReady(const std::string& placement) const {
  return initialized_ && !placement.empty() && !options_.noFill && !showing_ &&
         Time::RealtimeSinceStartup() >= readyAt_;
}

void LocalAdverts::Show(const std::string& placement, Done done) {
  if (!IsReady(placement) || options_.failToPlay) {
    std::string why = options_.failToPlay && IsReady(placement) ? "The advert could not be played"
                                                                 : "No advert is ready";
    Adverts::Show(placement, [done, why](const std::string& p, AdResult r, const std::string&) {
      if (done) done(p, r, why);
    });
    return;
  }
  showing_ = true;
  // The weak pointer guards showing_ alone. The placement and the callback are held as copies, so
  // the result is still delivered after this object is gone.
  std::weak_ptr<int> alive = alive_;
  HouseAdvert::Show(
      options_.advertSeconds,
      [this, alive, placement, done](AdResult result) {
        if (!alive.expired()) showing_ = false;
        if (done) done(placement, result, result == AdResult::Failed ? "The advert was interrupted" : "");
      },
      options_.leaveAfter);
}

}  // namespace vc
