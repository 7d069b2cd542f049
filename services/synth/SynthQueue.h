// SynthQueue: the jobs waiting to be rendered, worked on at the start of
// every frame for at most the frame budget (3 ms by default), oldest first,
// on the main thread. A job may be queued as its maker (EnqueueMaker): reading
// its description and allocating its buffers then wait for its turn too, so
// asking for every sound at start-up costs the first frame nothing. A finished job's callback runs right there, in the
// frame, with the clip. FinishNow completes a queued job at once for whoever
// cannot wait (a scene being built needs its clips), so no sound is rendered
// twice.
#pragma once

#include "engine/AudioClip.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

class SynthJob;

class SynthQueue {
 public:
  using Done = std::function<void(AudioClipPtr)>;

  // `first`: ahead of every job queued without it (after the earlier `first`
  // ones): a track about to play must not wait for sounds made in advance.
  static void Enqueue(std::unique_ptr<SynthJob> job, Done done, bool first = false);
  // The job of clip `name`, made by `make` when its turn comes (or FinishNow asks); a maker
  // that gives none completes with a null clip.
  using Maker = std::function<std::unique_ptr<SynthJob>()>;
  static void EnqueueMaker(std::string name, Maker make, Done done, bool first = false);
  // Runs the queued job of that clip name to its end now, calls its
  // callback and hands the clip out through `clip`; false when no such job is queued.
  static bool FinishNow(const std::string& name, AudioClipPtr* clip = nullptr);
  // One frame's share of work (called from the engine's frame-begin hooks).
  static void Step();

  static double FrameBudget();                  // seconds
  static void SetFrameBudget(double seconds);   // at least one unit of work a frame whatever the budget
  static int Count();
  static bool Contains(const std::string& name);
  // Drops every queued job without calling back (tests).
  static void Clear();
};

}  // namespace vc
