// The recorder of shared clips: the ring of the last seconds (fed by hand),
// and the real read-back path on a window: shrunk, upright, with the colours
// drawn, landing without the frame waiting for it.
#include "render/ClipRecorder.h"

#include "engine/GameObject.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

ClipRecorder::Frame Filled(int w, int h, uint8_t value) {
  return ClipRecorder::Frame(static_cast<size_t>(w) * h * 4, value);
}

TEST(ClipRecorderTest, TheRingKeepsTheLastSecondsOldestFirst) {
  Screen::ResetForTests();
  Screen::SetSize(720, 1280);
  ClipRecorder rec(ClipRecorder::Settings{36, 10, 2});  // 20 frames of 36 × 64
  EXPECT_EQ(rec.Capacity(), 20u);
  EXPECT_EQ(rec.DelayCentiseconds(), 10);
  rec.Push(Filled(36, 64, 9), 36, 64);  // not recording yet: ignored
  rec.Start();
  ASSERT_EQ(rec.Height(), 64);  // the screen's aspect
  for (int i = 0; i < 25; ++i) rec.Push(Filled(36, 64, static_cast<uint8_t>(i)), 36, 64);
  rec.Push(Filled(36, 32, 99), 36, 32);   // another size: ignored
  rec.Push(ClipRecorder::Frame(10), 36, 64);  // too few bytes: ignored
  std::vector<ClipRecorder::Frame> frames = rec.Stop();
  ASSERT_EQ(frames.size(), 20u);
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i][0], i + 5) << i;
  EXPECT_FALSE(rec.IsRecording());
  EXPECT_TRUE(rec.Stop().empty());
  rec.Start();  // a new recording starts empty
  rec.Push(Filled(36, 64, 7), 36, 64);
  EXPECT_EQ(rec.Stop().size(), 1u);
  Screen::ResetForTests();
}

TEST(ClipRecorderTest, WithoutARendererNothingIsCaptured) {
  Engine::ResetForTests();
  ClipRecorder rec;
  rec.Start();
  for (int i = 0; i < 30; ++i) rec.OnFrameEnd(i / 60.0);
  EXPECT_TRUE(rec.Stop().empty());
}

class ClipRecorderWindowTest : public test::ScreenshotFixture {};

TEST_F(ClipRecorderWindowTest, RecordsTheScreenShrunkAndUprightAtItsFrameRate) {
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->SetClearFlags(CameraClear::SolidColor);
  cam->SetBackgroundColor(Color::Rgb(20, 40, 220));  // blue below
  Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* top = GameObject::Create("top", canvas->GetTransform());
  RectTransform* rt = RectTransform::Of(top);
  rt->SetAnchors({0, 0.5f}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  top->AddComponent<Image>()->SetColor(Color::Rgb(230, 30, 20));  // red above

  ClipRecorder rec(ClipRecorder::Settings{90, 20, 5});
  rec.Start();
  // 60 frames at 1/60 s: one capture every 3 frames at 20 a second.
  for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60.0);
  std::vector<ClipRecorder::Frame> frames = rec.Stop();
  ASSERT_EQ(rec.Width(), 90);
  ASSERT_EQ(rec.Height(), 160);
  EXPECT_GE(frames.size(), 19u);
  EXPECT_LE(frames.size(), 21u);
  ASSERT_FALSE(frames.empty());
  const ClipRecorder::Frame& f = frames.back();
  auto px = [&](int x, int y) {  // y from the top
    const size_t i = (static_cast<size_t>(y) * 90 + x) * 4;
    return std::array<int, 3>{f[i], f[i + 1], f[i + 2]};
  };
  const auto upper = px(45, 20), lower = px(45, 140);
  EXPECT_GT(upper[0], 180) << "red at the top of the clip";
  EXPECT_LT(upper[2], 80);
  EXPECT_GT(lower[2], 180) << "blue at the bottom";
  EXPECT_LT(lower[0], 60);
}

}  // namespace
}  // namespace vc
