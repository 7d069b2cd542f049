/*
 * Keeps the latest frames in a fixed ring, filled by two engine hooks: the frame-end one asks the
 * reader for a capture when it is due, the frame-begin one starts those reads and stores the
 * finished ones. Start empties the ring and registers the hooks; Stop drains the reader and copies
 * the frames out in time order. Read-back and pushed frames both enter through Store.
 */
#include "render/ClipRecorder.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/gl/PixelReader.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
ClipRecorder::Settings Sane(ClipRecorder::Settings s) {
  if (!(s.width >= 16)) s.width = 16;
  s.width = std::min(s.width, 1024);
  // The negated comparison also catches NaN, which would slip past a plain `fps <= 0`.
  if (!(s.fps > 0)) s.fps = 20;
  s.fps = std::min(s.fps, 60.0f);
  if (!(s.seconds > 0)) s.seconds = 3;
  s.seconds = std::min(s.seconds, 30.0f);
  return s;
}
}  // namespace

ClipRecorder::ClipRecorder() : ClipRecorder(Settings{}) {}

ClipRecorder::ClipRecorder(Settings settings) : settings_(Sane(settings)) {
  ring_.resize(static_cast<size_t>(std::lround(settings_.fps * settings_.seconds)));
  // A very low rate rounds to no slots (0.1 fps for 3 s gives 0.3), and Store takes the head
  // modulo the ring's size.
  if (ring_.empty()) ring_.resize(1);
}

// The hooks hold their own share of this flag, so they can still read it after the recorder is
// gone.
ClipRecorder::~ClipRecorder() { *alive_ = false; }

int ClipRecorder::DelayCentiseconds() const {
  return std::max(1, static_cast<int>(std::lround(100.0 / settings_.fps)));
}

void ClipRecorder::Start() {
  head_ = count_ = 0;
  width_ = settings_.width;
  const int sw = Screen::Width(), sh = Screen::Height();
  height_ = sw > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<double>(width_) * sh / sw))) : width_;
  recording_ = true;
  nextCapture_ = 0;
  if (!Renderer::IsInitialized()) return;
  if (!gl::PixelReader::Supported()) {
    Debug::LogWarning("ClipRecorder: this GL context cannot read frames back without waiting; no clip");
    return;
  }
  if (!reader_) reader_ = std::make_unique<gl::PixelReader>();
  if (!hooked_) {
    hooked_ = true;
    // The hooks check the recorder is still there and remove themselves once it has stopped.
    auto alive = alive_;
    // Shared because the lambdas are made before the ids are known; the pair is read only when a
    // hook runs.
    auto ids = std::make_shared<std::pair<EventList<>::Id, EventList<>::Id>>();
    auto unhook = [this, ids] {
      hooked_ = false;
      Renderer::FrameEndPasses().Remove(ids->first);
      Engine::FrameBeginHooks().Remove(ids->second);
    };
    ids->first = Renderer::FrameEndPasses().AddPersistent([this, alive, unhook] {
      if (!*alive) return;
      if (!recording_) return unhook();
      OnFrameEnd(Time::UnscaledTime());  // the clip keeps the game's pace, as the frames showed it
    });
    ids->second = Engine::FrameBeginHooks().AddPersistent([this, alive, unhook] {
      if (!*alive) return;
      if (!recording_) return unhook();
      OnFrameBegin();
    });
  }
}

void ClipRecorder::OnFrameBegin() {
  if (!recording_ || !reader_) return;
  // Last frame's captures are in the GPU's hands now: read them, and land what has arrived.
  reader_->StartReads();
  int w = 0, h = 0;
  while (reader_->Collect(scratch_, w, h)) Store(scratch_, w, h);
}

void ClipRecorder::OnFrameEnd(double now) {
  if (!recording_ || !reader_) return;
  if (now + 1e-6 < nextCapture_) return;
  const double step = 1.0 / settings_.fps;
  // At 20 fps a capture due at 1.00 but taken at 1.01 sets the next to 1.05, so small delays do
  // not add up. Taken at 1.06 it is over a step late and the next is 1.11, without a burst to
  // catch up.
  nextCapture_ = (nextCapture_ > 0 && now - nextCapture_ < step) ? nextCapture_ + step : now + step;
  reader_->Capture(Screen::Width(), Screen::Height(), width_, height_);
}

void ClipRecorder::Push(const Frame& rgba, int width, int height) {
  if (recording_) Store(rgba, width, height);
}

void ClipRecorder::Store(const Frame& rgba, int width, int height) {
  // A restart after the screen changed shape can still receive reads of the old size; they are
  // dropped.
  if (width != width_ || height != height_ || rgba.size() != static_cast<size_t>(width) * height * 4) return;
  Frame& slot = ring_[head_];
  slot.assign(rgba.begin(), rgba.end());  // the slot's storage is kept from lap to lap
  head_ = (head_ + 1) % ring_.size();
  count_ = std::min(count_ + 1, ring_.size());
}

std::vector<ClipRecorder::Frame> ClipRecorder::Stop() {
  if (!recording_) return {};
  if (reader_) {
    int w = 0, h = 0;
    while (reader_->InFlight() > 0 && reader_->Collect(scratch_, w, h, true)) Store(scratch_, w, h);
  }
  recording_ = false;
  std::vector<Frame> frames;
  frames.reserve(count_);
  // Adding the size first keeps the unsigned difference from wrapping: with 60 slots and head 10,
  // the oldest of 10 frames is in slot 0, the oldest of 60 in slot 10.
  const size_t first = (head_ + ring_.size() - count_) % ring_.size();
  for (size_t i = 0; i < count_; ++i) frames.push_back(ring_[(first + i) % ring_.size()]);
  return frames;
}

}  // namespace vc
