#include "platform/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vc {

double FrameClock::Tick(double now) {
  if (!std::isfinite(now)) {
    wall_ = 0;
    return kResumeFrameSeconds;
  }
  if (!started_) {
    started_ = true;
    resumed_ = false;
    last_ = now;
    wall_ = 0;
    return kResumeFrameSeconds;
  }
  // Timestamps can repeat or, across a clock change, step back.
  wall_ = std::max(0.0, now - last_);
  last_ = now;
  if (resumed_) {
    resumed_ = false;
    return kResumeFrameSeconds;
  }
  return std::min(wall_, kMaxFrameSeconds);
}

}  // namespace vc
