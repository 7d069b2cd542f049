// Vibration: the option, pulses that wait for completion (in real time, for
// their milliseconds), and pulses that only keep their pause.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlatformServices.h"
#include "services/VibrationManager.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

class VibrationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Application::ResetForTests();
    v = GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
  }
  void TearDown() override {
    Debug::SetConsoleEnabled(true);
    Application::ResetForTests();
    Engine::ResetForTests();
  }
  static const std::vector<int64_t>& Impulsi() { return Application::Services().vibrations; }
  // Frames until the manager is free; the real seconds that took.
  static double FinoALibero(VibrationManager* v, double passo) {
    double t = 0;
    for (int i = 0; i < 2000 && v->IsVibrating(); ++i) {
      Engine::Frame(static_cast<float>(passo));
      t += passo;
    }
    return t;
  }
  VibrationManager* v = nullptr;
};

TEST_F(VibrationManagerTest, TwoPulsesInOneFrameVibrateOnce) {
  v->VibraMedium();
  v->VibraMedium();
  EXPECT_EQ(Impulsi(), std::vector<int64_t>{8});
  EXPECT_TRUE(v->IsVibrating());
  // Busy for 8 ms of real time, not 8 seconds.
  const double t = FinoALibero(v, 0.004);
  EXPECT_FALSE(v->IsVibrating());
  EXPECT_LT(t, 0.05);
  v->VibraHeavy();
  EXPECT_EQ(Impulsi(), (std::vector<int64_t>{8, 14}));
}

TEST_F(VibrationManagerTest, APulseThatDoesNotWaitAlwaysVibratesAndKeepsOnlyItsPause) {
  v->VibraHeavy();
  v->VibraLight(false, 300);
  v->VibraLight(false, 0);
  EXPECT_EQ(Impulsi(), (std::vector<int64_t>{14, 5, 5}));
  const double t = FinoALibero(v, 0.01);
  EXPECT_GE(t, 0.29);  // the longest pause asked for
  EXPECT_LT(t, 0.4);
}

TEST_F(VibrationManagerTest, TheOptionOffVibratesNothing) {
  v->SetVibrazioneAttiva(false);
  v->VibraHeavy();
  v->VibraMedium(false, 100);
  EXPECT_TRUE(Impulsi().empty());
  EXPECT_FALSE(v->IsVibrating());
}

}  // namespace
}  // namespace vc
