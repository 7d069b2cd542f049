// Draws the UI demo in a real GL context (Xvfb + Mesa in CI) and checks the
// picture: shape colours and rounded corners, the bar's fill, the textured
// image, text pixels of the tag colour and of the tint, and the draw calls.
// ci: san (the UI renderer's read-back, kept in the sanitizer run)
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/Screenshot.h"
#include "render/ui/RectTransform.h"
#include "demo/UiDemo.h"
#include "render/ui/UiRenderer.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace vc {
namespace {

class UiScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    VC_OPEN_TEST_WINDOW(ctx_, 720, 1280)
    Screen::SetSize(720, 1280);
  }
  void TearDown() override {
    Engine::ResetForTests();
    ctx_.Close();
    Screen::ResetForTests();
  }

  // Pixel at screen coordinates with the origin bottom-left (the UI's space).
  Color At(int x, int y) const {
    const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
    return Color::Rgb(px_[i], px_[i + 1], px_[i + 2], px_[i + 3]);
  }
  static bool Near(const Color& a, const Color& b, float tolerance = 0.04f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
  }
  Vector4 RectOf(const char* name) const {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    Vector3 c[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }
  int CountNear(const Vector4& r, const Color& c, float tolerance = 0.06f) const {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.w); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.z); ++x) n += Near(At(x, y), c, tolerance);
    return n;
  }
  void Capture() {
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 60.0);
    ASSERT_TRUE(Renderer::ReadPixels(px_, w_, h_));
    ASSERT_EQ(w_, 720);
    test::SavePicture("", "ui_demo.png", w_, h_, px_);
  }

  test::TestWindow ctx_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

TEST_F(UiScreenshot, DemoHudDrawsShapesImageAndTextInFewDrawCalls) {
  UiDemo::Build();
  Capture();

  // The panel: its colour inside, the black background beyond its rounded corner.
  const Vector4 panel = RectOf(UiDemo::kPanel);
  EXPECT_TRUE(Near(At(static_cast<int>(panel.x) + 30, static_cast<int>(panel.y) + 12), UiDemo::kPanelColor));
  EXPECT_TRUE(Near(At(static_cast<int>(panel.x) + 2, static_cast<int>(panel.w) - 3), Color::Black()))
      << "the corner is rounded off";
  EXPECT_TRUE(Near(At(static_cast<int>(panel.x) - 4, static_cast<int>(panel.y) + 100), Color::Black()));

  // The bar: filled to 60 %, the rest shows the track.
  const Vector4 bar = RectOf(UiDemo::kBarBack);
  const int barY = static_cast<int>((bar.y + bar.w) / 2);
  const auto barX = [&](float t) { return static_cast<int>(bar.x + (bar.z - bar.x) * t); };
  EXPECT_TRUE(Near(At(barX(0.3f), barY), UiDemo::kBarFillColor));
  EXPECT_TRUE(Near(At(barX(UiDemo::kBarFillAmount - 0.03f), barY), UiDemo::kBarFillColor));
  EXPECT_TRUE(Near(At(barX(UiDemo::kBarFillAmount + 0.03f), barY), UiDemo::kBarBackColor));
  EXPECT_TRUE(Near(At(barX(0.85f), barY), UiDemo::kBarBackColor));

  // The textured image: both checker colours, in 2 × 2-texel squares.
  const Vector4 pic = RectOf(UiDemo::kPicture);
  const float cell = (pic.z - pic.x) / 4;
  EXPECT_TRUE(Near(At(static_cast<int>(pic.x + cell * 0.5f), static_cast<int>(pic.y + cell * 0.5f)), UiDemo::kCheckerB));
  EXPECT_TRUE(Near(At(static_cast<int>(pic.x + cell * 1.5f), static_cast<int>(pic.y + cell * 0.5f)), UiDemo::kCheckerA));

  // Text: white glyph pixels in the title's half of the panel, tag-coloured
  // ones in the combo's, and the panel colour between the letters.
  const Vector4 title = RectOf(UiDemo::kTitle), combo = RectOf(UiDemo::kCombo);
  const int titleArea = static_cast<int>((title.z - title.x) * (title.w - title.y));
  const int white = CountNear(title, UiDemo::kTitleColor);
  EXPECT_GT(white, titleArea / 40) << "title glyphs";
  EXPECT_LT(white, titleArea / 2) << "glyphs, not a white block";
  EXPECT_GT(CountNear(title, UiDemo::kPanelColor), titleArea / 4);
  EXPECT_GT(CountNear(combo, UiDemo::kComboColor), 400) << "the <color> run";
  EXPECT_GT(CountNear(combo, UiDemo::kTitleColor), 300) << "the tinted bold run";
  EXPECT_EQ(CountNear(title, UiDemo::kComboColor, 0.04f), 0) << "the tag colours its run only";

  // The outlined button: its rim in colour, its middle (between the letters) dark.
  const Vector4 button = RectOf(UiDemo::kButton);
  EXPECT_TRUE(Near(At(static_cast<int>((button.x + button.z) / 2), static_cast<int>(button.y) + 4), UiDemo::kButtonColor));
  EXPECT_TRUE(Near(At(static_cast<int>(button.x) + 40, static_cast<int>((button.y + button.w) / 2)), Color::Black()));
  EXPECT_GT(CountNear(button, UiDemo::kButtonColor), 2000);

  // Shapes and text share a batch; the textured image needs its own.
  EXPECT_LE(UiRenderer::LastDrawCalls(), 4);
  EXPECT_GE(UiRenderer::LastDrawCalls(), 1);
}

}  // namespace
}  // namespace vc
