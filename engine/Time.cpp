/*
 * Holds the clocks in one shared state that BeginFrame advances. The real delta is capped first
 * and then scaled into game time, while the realtime clock takes the uncapped value. Between
 * BeginFixedStep and EndFixedStep both delta getters return the fixed step, and the clocks stand
 * still.
 */
#include "engine/Time.h"

#include <algorithm>

namespace vc {
namespace {
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  int64_t frameCount = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixed = false;
};
TimeState g;
}  // namespace

float Time::DeltaTime() { return g.inFixed ? g.fixedDeltaTime : g.deltaTime; }
float Time::UnscaledDeltaTime() { return g.inFixed ? g.fixedDeltaTime : g.unscaledDeltaTime; }
double Time::GetTime() { return g.time; }
double Time::UnscaledTime() { return g.unscaledTime; }
double Time::RealtimeSinceStartup() { return g.realtime; }
int64_t Time::FrameCount() { return g.frameCount; }
float Time::TimeScale() { return g.timeScale; }
// At 0 game time freezes while the unscaled clocks run on.
void Time::SetTimeScale(float scale) { g.timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return g.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { g.fixedDeltaTime = std::max(0.0001f, s); }
float Time::MaximumDeltaTime() { return g.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float s) { g.maximumDeltaTime = std::max(0.001f, s); }
bool Time::InFixedStep() { return g.inFixed; }

// Also drops a custom time scale, step and cap, and leaves a fixed step.
void Time::Reset() { g = TimeState{}; }

void Time::BeginFrame(double realDelta, double wallDelta) {
  if (!(realDelta >= 0)) realDelta = 0;  // also rejects NaN
  // With a 0.5 s real delta, no wall delta, the default cap and a scale of 0.5, realtime gains
  // 0.5, unscaled time 0.333 and game time 0.167.
  g.realtime += wallDelta >= 0 ? wallDelta : realDelta;
  // Clocks add in double so long runs do not drift; the per-frame deltas are floats.
  double capped = std::min<double>(realDelta, g.maximumDeltaTime);
  g.unscaledDeltaTime = static_cast<float>(capped);
  g.deltaTime = static_cast<float>(capped * g.timeScale);
  g.unscaledTime += capped;
  g.time += capped * g.timeScale;
  ++g.frameCount;
}

void Time::BeginFixedStep() { g.inFixed = true; }
void Time::EndFixedStep() { g.inFixed = false; }

}  // namespace vc
