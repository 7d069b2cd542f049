// The frame-rate tuner's bands and events, its average (no added frame, no
// division by zero), and the dynamic resolution's steps and bounds.
#include "framework/FpsPerformanceTuner.h"
#include "framework/RisoluzioneDinamica.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vc {
namespace {

class FpsTunerTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
  // A tuner with these thresholds (given unsorted on purpose) and a log of the events run.
  FpsPerformanceTuner* Tuner(std::vector<int> soglie) {
    auto* t = GameObject::Create("tuner")->AddComponent<FpsPerformanceTuner>();
    t->onStart = false;
    t->frequenzaInvocazioneEventi = 1;
    for (int s : soglie) {
      t->AggiungiEvento();
      auto& e = t->listaEventi.back();
      e.sogliaFPS = s;
      e.eventoSottoFPS.Add([this, s] { log_ += "sotto" + std::to_string(s) + " "; });
      e.eventoSopraFPS.Add([this, s] { log_ += "sopra" + std::to_string(s) + " "; });
    }
    Engine::Frame(1.0 / 60.0);  // Start: sorted, top band
    return t;
  }
  // One measuring window at a steady rate: frames until the window closes, none left over.
  static void Window(FpsPerformanceTuner* t, double fps) {
    int closed = 0;
    auto id = t->eventoMisura.Add([&](float, int32_t) { ++closed; });
    for (int i = 0; closed == 0 && i < 100000; ++i) t->Misura(static_cast<float>(1.0 / fps));
    t->eventoMisura.Remove(id);
  }
  std::string log_;
};

TEST_F(FpsTunerTest, BandsMoveOneBoundaryEventAtATime) {
  FpsPerformanceTuner* t = Tuner({45, 30});
  ASSERT_EQ(t->listaEventi[0].sogliaFPS, 30);
  EXPECT_EQ(t->fasciaAttuale, 2);
  struct Step {
    double fps;
    int band;
    const char* events;
  };
  const Step steps[] = {
      {40, 1, "sotto45 "}, {40, 1, ""},  {20, 0, "sotto30 "},
      {50, 2, "sopra45 "},  // two bands up: only the upper boundary's event
      {10, 0, "sotto30 "},  // two bands down: only the lower one's
      {35, 1, "sopra30 "},
  };
  for (const Step& s : steps) {
    log_.clear();
    Window(t, s.fps);
    EXPECT_EQ(t->fasciaAttuale, s.band) << s.fps;
    EXPECT_EQ(log_, s.events) << s.fps;
  }
}

TEST_F(FpsTunerTest, WithoutThresholdsTheBandStaysZeroAndNothingRuns) {
  FpsPerformanceTuner* t = Tuner({});
  for (double fps : {5.0, 60.0, 200.0}) Window(t, fps);
  EXPECT_EQ(t->fasciaAttuale, 0);
  EXPECT_EQ(log_, "");
}

TEST_F(FpsTunerTest, TheAverageIsTheTrueRateEvenWithZeroLengthFrames) {
  // At a steady 40 fps a threshold of 41 must be missed: an average with an added frame reads 41.
  FpsPerformanceTuner* t = Tuner({41});
  Window(t, 40);
  EXPECT_NEAR(t->ultimaMedia, 40.0f, 0.5f);
  EXPECT_EQ(t->fasciaAttuale, 0);
  // Zero-length frames are frames: they count, divide nothing by zero, and close no window alone.
  FpsPerformanceTuner* z = Tuner({41});
  for (int i = 0; i < 100; ++i) z->Misura(0.0f);
  EXPECT_EQ(z->ultimaMedia, 0.0f) << "no window closed yet";
  for (int i = 0; i < 33; ++i) z->Misura(1 / 32.0f);  // the window closes past 1 s, at 1.03125 s
  EXPECT_FLOAT_EQ(z->ultimaMedia, 133 / 1.03125f);
  // Exactly at a threshold counts as at or above it (1/32 s frames add up without rounding).
  FpsPerformanceTuner* at = Tuner({32});
  for (int i = 0; i < 33; ++i) at->Misura(1 / 32.0f);
  EXPECT_FLOAT_EQ(at->ultimaMedia, 32.0f);
  EXPECT_EQ(at->fasciaAttuale, 1);
}

TEST_F(FpsTunerTest, StartsByItselfAfterItsDelayAndStopsWhenTurnedOff) {
  auto* t = GameObject::Create("tuner")->AddComponent<FpsPerformanceTuner>();
  t->delayOnStart = 0.5f;
  for (int i = 0; i < 20; ++i) Engine::Frame(1.0 / 60.0);
  EXPECT_FALSE(t->isAttivo);
  for (int i = 0; i < 20; ++i) Engine::Frame(1.0 / 60.0);
  EXPECT_TRUE(t->isAttivo);
  t->Disattiva();
  EXPECT_FALSE(t->isAttivo);
}

TEST_F(FpsTunerTest, DuplicateThresholdsAreMarked) {
  FpsPerformanceTuner* t = Tuner({30, 45, 30});
  t->ValidaEventi();
  int marked = 0;
  for (auto& e : t->listaEventi) marked += e.erroreDuplicato;
  EXPECT_EQ(marked, 2);
  t->listaEventi[1].sogliaFPS = 31;
  t->ValidaEventi();
  for (auto& e : t->listaEventi) EXPECT_FALSE(e.erroreDuplicato);
}

TEST_F(FpsTunerTest, DynamicResolutionStepsWithinItsBounds) {
  struct Case {
    float start, fps, after;
  };
  const Case cases[] = {{0.25f, 20, 0.2f}, {0.95f, 60, 1.0f}, {0.6f, 20, 0.2f}, {0.6f, 60, 1.0f}};
  for (const Case& c : cases) {
    float scala = c.start;
    auto* r = GameObject::Create("res")->AddComponent<RisoluzioneDinamica>();
    r->usaLerp = false;
    r->pipeline = {[&] { return scala; }, [&](float s) { scala = s; }};
    r->risoluzioneAttuale = scala;
    for (int second = 0; second < 10; ++second)
      for (int f = 0; f < static_cast<int>(c.fps); ++f) r->Passo(1.0f / c.fps);
    EXPECT_NEAR(scala, c.after, 1e-4f) << c.start << " at " << c.fps << " fps";
    EXPECT_NEAR(r->UltimaMisura(), c.fps, 0.5f);
    Object::Destroy(r->GetGameObject());
  }
}

TEST_F(FpsTunerTest, DynamicResolutionEasesTowardsItsTarget) {
  float scala = 1;
  auto* r = GameObject::Create("res")->AddComponent<RisoluzioneDinamica>();
  r->pipeline = {[&] { return scala; }, [&](float s) { scala = s; }};
  r->risoluzioneAttuale = 0.5f;
  r->intervalloAggiornamento = 100;  // no measurement: only the easing
  r->Passo(0.1f);
  EXPECT_NEAR(scala, 0.95f, 1e-4f);  // a tenth of the way every 0.1 s
  r->Passo(0.1f);
  EXPECT_NEAR(scala, 0.905f, 1e-4f);
}

}  // namespace
}  // namespace vc
