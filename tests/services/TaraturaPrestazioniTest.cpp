// The game's reactions to the frame-rate bands: what each band gives for the
// player's options (battery saving's 40 fps and a lowered render scale are
// theirs and stand), and the bands followed on the renderer and the frame
// target as the measured rate falls.
#include "services/TaraturaPrestazioni.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "render/Renderer.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class TaraturaTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override {
    Engine::ResetForTests();
    Renderer::SetRenderScale(1);
    Application::SetTargetFrameRate(-1);
  }
};

TEST_F(TaraturaTest, EachBandRespectsThePlayersOptions) {
  auto* t = GameObject::Create("t")->AddComponent<TaraturaPrestazioni>();
  struct Case {
    int band, fps;
    float scale;
    float wantScale;
    int wantFps;
  };
  const Case cases[] = {
      {2, 60, 1.0f, 1.0f, 60},  {1, 60, 1.0f, 0.75f, 60}, {0, 60, 1.0f, 0.5f, 30},
      {2, 40, 1.0f, 1.0f, 40},  {1, 40, 1.0f, 0.75f, 40}, {0, 40, 1.0f, 0.5f, 40},  // battery saving stands
      {2, 60, 0.6f, 0.6f, 60},  {1, 60, 0.6f, 0.6f, 60},  {0, 60, 0.6f, 0.5f, 30},  // never above theirs
      {0, 120, 1.0f, 0.5f, 30}, {2, 120, 1.0f, 1.0f, 120},
  };
  for (const Case& c : cases) {
    auto [scale, fps] = t->Obiettivo(c.band, c.fps, c.scale);
    EXPECT_FLOAT_EQ(scale, c.wantScale) << c.band << " " << c.fps << " " << c.scale;
    EXPECT_EQ(fps, c.wantFps) << c.band << " " << c.fps << " " << c.scale;
  }
}

TEST_F(TaraturaTest, AFallingRateStepsTheScaleAndTargetDown) {
  auto* t = GameObject::Create("t")->AddComponent<TaraturaPrestazioni>();
  int playerFps = 60;
  t->fpsGiocatore = [&] { return playerFps; };
  t->scalaGiocatore = [] { return 1.0f; };
  FpsPerformanceTuner* tuner = t->tuner.Get();
  ASSERT_NE(tuner, nullptr);
  tuner->onStart = false;
  tuner->frequenzaInvocazioneEventi = 1;
  Engine::Frame(1.0 / 60.0);
  auto window = [&](double fps) {
    for (int i = 0; i < static_cast<int>(fps * 1.05) + 1; ++i) tuner->Misura(static_cast<float>(1 / fps));
  };
  window(40);
  EXPECT_FLOAT_EQ(Renderer::RenderScale(), 0.75f);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  window(20);
  EXPECT_FLOAT_EQ(Renderer::RenderScale(), 0.5f);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  window(58);
  EXPECT_FLOAT_EQ(Renderer::RenderScale(), 1.0f);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace vc
