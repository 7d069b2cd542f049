// Frame time. Game code reads these; only the engine's frame loop writes them.
// Game time is real time scaled by the time scale; a frame's real delta is
// capped at MaximumDeltaTime so a stall (a lost tab, a locked phone, a
// debugger) never moves the game by a giant step.
#pragma once

#include <cstdint>

namespace vc {

class Time {
 public:
  static float DeltaTime();          // game seconds of this frame (fixed step inside FixedUpdate)
  static float UnscaledDeltaTime();  // real seconds of this frame, capped
  static double GetTime();           // game seconds since start
  static double UnscaledTime();      // capped real seconds since start
  // Real seconds since start, uncapped: the wall clock of a window or a page
  // (a splash of one second lasts one second however slow the frames), the
  // counted clock of a headless run.
  static double RealtimeSinceStartup();
  static int64_t FrameCount();       // frames started so far
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are treated as 0
  static float FixedDeltaTime();     // 0.02 s
  static void SetFixedDeltaTime(float seconds);
  static float MaximumDeltaTime();   // cap of one frame's real delta
  static void SetMaximumDeltaTime(float seconds);
  static bool InFixedStep();

 private:
  friend class Engine;
  static void Reset();
  // `wallDelta` < 0: the wall clock moved by `realDelta` too.
  static void BeginFrame(double realDelta, double wallDelta = -1);
  static void BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace vc
