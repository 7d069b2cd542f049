// A clip's GIF off the frame: in slices over frames (the browser) and on a
// worker thread (the desktop), both giving the bytes of the one-shot writer;
// a cancelled job never answers, bad frames answer with nothing.
#include "render/ClipEncoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vc {
namespace {

std::shared_ptr<const ClipEncoder::Frames> Clip(int w, int h, int n) {
  auto frames = std::make_shared<ClipEncoder::Frames>();
  for (int f = 0; f < n; ++f) {
    GifWriter::Frame px(static_cast<size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
      px[4 * i] = static_cast<uint8_t>((i * 7 + f * 13) & 0xFF);
      px[4 * i + 1] = static_cast<uint8_t>((i / w) * 255 / h);
      px[4 * i + 2] = static_cast<uint8_t>(f * 20);
      px[4 * i + 3] = 255;
    }
    frames->push_back(std::move(px));
  }
  return frames;
}

class ClipEncoderTest : public ::testing::Test {
 protected:
  void TearDown() override { ClipEncoder::ResetForTests(); }
  // Runs the encoder's frame step until nothing is running; how many steps it took.
  static int Drain() {
    int steps = 0;
    while (ClipEncoder::Running() > 0 && steps < 100000) {
      ClipEncoder::Update();
      ++steps;
      if (ClipEncoder::IsBackground()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return steps;
  }
};

TEST_F(ClipEncoderTest, SlicesAndTheWorkerGiveTheWritersBytes) {
  auto frames = Clip(48, 80, 12);
  const std::string expected = GifWriter::Encode(48, 80, *frames, 5, 65);
  ASSERT_FALSE(expected.empty());
  for (bool threads : {false, true}) {
    ClipEncoder::SetBackground(threads);
    ClipEncoder::SetSliceBudget(0.1);  // a slice stops at once after its first piece of work
    std::string got;
    int answers = 0;
    ClipEncoder::Start(48, 80, frames, 5, 65, [&](std::string gif) {
      got = std::move(gif);
      ++answers;
    });
    EXPECT_EQ(answers, 0) << "the answer comes in a later frame";
    const int steps = Drain();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(got, expected) << (threads ? "worker" : "slices");
    // The palette alone outlasts the budget: the work is spread over more than one frame.
    if (!threads) {
      EXPECT_GE(steps, 2);
    }
  }
}

TEST_F(ClipEncoderTest, CancelledJobsNeverAnswerAndBadClipsAnswerEmpty) {
  for (bool threads : {false, true}) {
    ClipEncoder::SetBackground(threads);
    int cancelledAnswers = 0;
    auto job = ClipEncoder::Start(16, 16, Clip(16, 16, 3), 5, 65, [&](std::string) { ++cancelledAnswers; });
    ClipEncoder::Cancel(job);
    std::string bad = "not set";
    ClipEncoder::Start(16, 16, Clip(8, 8, 2), 5, 65, [&](std::string gif) { bad = std::move(gif); });
    Drain();
    EXPECT_EQ(cancelledAnswers, 0);
    EXPECT_EQ(bad, "") << "frames of the wrong size give no GIF";
  }
}

}  // namespace
}  // namespace vc
