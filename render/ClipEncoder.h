// ClipEncoder: a clip's GIF built off the frame's critical path. Where the
// platform has threads (desktop, headless) one worker thread encodes the
// whole clip; in the browser the work is cut into slices of at most a few
// milliseconds per frame (the palette, then a frame at a time). Either way
// the answer comes on the main thread, at the start of a later frame, from
// the engine's frame-begin hooks.
#pragma once

#include "render/GifWriter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vc {

class ClipEncoder {
 public:
  using Frames = std::vector<GifWriter::Frame>;
  // The GIF's bytes, or empty when the clip could not be encoded.
  using Done = std::function<void(std::string gif)>;

  struct Job;

  // Threads (desktop backends) or slices (the web, tests): the platform decides.
  static void SetBackground(bool threads);
  static bool IsBackground();
  // Milliseconds of encoding per frame in slice mode (default 4).
  static void SetSliceBudget(double milliseconds);

  // Starts encoding; `done` runs in a later frame unless the job is cancelled first.
  static std::shared_ptr<Job> Start(int width, int height, std::shared_ptr<const Frames> frames, int delayCentiseconds,
                                    int quality, Done done);
  static void Cancel(const std::shared_ptr<Job>& job);  // `done` never runs
  static int Running();
  // Once per frame (registered with the frame-begin hooks on first use).
  static void Update();
  // Ends every job without answers (tests); waits for worker threads.
  static void ResetForTests();
};

}  // namespace vc
