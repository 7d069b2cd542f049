#include "platform/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vc {

double FrameClock::Tick(double now) {
  if (!std::isfinite(now)) return kResumeFrameSeconds;
  if (!started_ || resumed_) {
    started_ = true;
    resumed_ = false;
    last_ = now;
    return kResumeFrameSeconds;
  }
  double dt = now - last_;
  last_ = now;
  // Timestamps can repeat or, across a clock change, step back.
  return std::clamp(dt, 0.0, kMaxFrameSeconds);
}

}  // namespace vc
