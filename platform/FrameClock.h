// FrameClock: turns the platform's frame timestamps (the browser's animation
// frames) into frame times. A frame time is capped (kMaxFrameSeconds) so a
// stutter never becomes a leap, and after the page was hidden (Resume) the
// first frame counts as one ordinary frame (kResumeFrameSeconds) rather than
// the time away. WallSeconds keeps the uncapped step of the last Tick for the
// engine's real-time clock: waits in real time (a splash, a curtain) must not
// stretch on a device that draws a few frames a second. Plain arithmetic,
// shared by the backends, tested natively.
#pragma once

namespace vc {

class FrameClock {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;
  static constexpr double kResumeFrameSeconds = 1.0 / 60.0;

  // `nowSeconds` from a monotonic clock; returns the frame's seconds.
  double Tick(double nowSeconds);
  // The last Tick's seconds before the cap (0 on the first one).
  double WallSeconds() const { return wall_; }
  // The page became visible again: the next Tick is an ordinary frame.
  void Resume() { resumed_ = true; }

 private:
  double last_ = 0;
  double wall_ = 0;
  bool started_ = false;
  bool resumed_ = false;
};

}  // namespace vc
