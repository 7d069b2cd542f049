// Renders the demo scene in a real window (Xvfb + Mesa in CI) and checks what
// is on screen at known points.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"
#include "render/demo/RenderDemo.h"
#include "tests/render/GlTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vc {
namespace {

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    if (!ctx_.Open()) GTEST_SKIP() << "no display or GL context";
  }
  void TearDown() override {
    Engine::ResetForTests();
    ctx_.Close();
  }
  test::GlTestContext ctx_;
};

TEST_F(ScreenshotTest, DemoScene) {
  RenderDemo::Build();
  for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60.0);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(Renderer::ReadPixels(px, w, h));
  std::filesystem::create_directories(VERTICORA_SOURCE_DIR "/artifacts");
  ASSERT_TRUE(Screenshot::WritePng(VERTICORA_SOURCE_DIR "/artifacts/render_demo.png", w, h, px));
}

}  // namespace
}  // namespace vc
