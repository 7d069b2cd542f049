#include "platform/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vc {
namespace {

// Each step: the frame's time (capped, one ordinary frame after a resume) and the wall clock's
// own step, which the engine's real-time clock follows uncapped.
TEST(FrameClockTest, FrameTimesAreCappedAndAResumeIsOneOrdinaryFrameWhileTheWallClockRunsOn) {
  FrameClock clock;
  struct Step { double now; bool resume; double expected; double wall; };
  const Step steps[] = {
      {100.0, false, FrameClock::kResumeFrameSeconds, 0.0},  // the first frame has no predecessor
      {100.016, false, 0.016, 0.016},
      {100.016, false, 0.0, 0.0},                            // a repeated timestamp
      {100.5, false, FrameClock::kMaxFrameSeconds, 0.484},   // a stutter
      {100.4, false, 0.0, 0.0},                              // a clock stepping back
      {400.0, true, FrameClock::kResumeFrameSeconds, 299.6}, // five minutes hidden
      {400.02, false, 0.02, 0.02},
      {NAN, false, FrameClock::kResumeFrameSeconds, 0.0},
      {400.04, false, 0.02, 0.02},                           // NaN left the clock alone
  };
  for (const Step& s : steps) {
    if (s.resume) clock.Resume();
    EXPECT_NEAR(clock.Tick(s.now), s.expected, 1e-9) << "at " << s.now;
    EXPECT_NEAR(clock.WallSeconds(), s.wall, 1e-9) << "at " << s.now;
  }
}

}  // namespace
}  // namespace vc
