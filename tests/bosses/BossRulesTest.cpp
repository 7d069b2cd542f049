// The boss's numbers and the pieces that need no fight around them: the
// difficulty limits, the weighted pick of the tables, a missile's flight
// time, where a projectile's flight ends, the tilted camera's smoothing and
// the drowsy eyelids.
#include "bosses/Camera2dController.h"
#include "bosses/DrowzyController.h"
#include "bosses/Missile.h"
#include "bosses/ParametriDifficoltaBoss.h"
#include "bosses/ProiettileBoss.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/OrvelFramework.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace vc {
namespace {

TEST(BossRulesTest, DifficultyMapsEveryLimitAndLivesTruncateButNeverToZero) {
  ParametriDifficoltaBoss p;
  p.limitiTempoTappo = {2, 6};
  p.limitiTempoProiettile = {4, 2};
  p.limitiIntervalloSpariConsecutivi = {0.5f, 0.1f};
  p.limitiIntervalloTraAzioni = {3, 1};
  struct Caso {
    std::array<int, 2> vite;
    float d;
    int attese;
    float tappo;
  };
  for (const Caso& c : {Caso{{3, 6}, 0.5f, 4, 4.0f},   // 4.5 truncated
                        Caso{{3, 6}, 0.0f, 3, 2.0f},   // difficulty 0: exactly the .x limits
                        Caso{{3, 6}, 1.0f, 6, 6.0f},   // difficulty 1: exactly the .y limits
                        Caso{{3, 6}, 7.0f, 6, 6.0f},   // clamped above
                        Caso{{3, 6}, -2.0f, 3, 2.0f},  // clamped below
                        Caso{{0, 2}, 0.3f, 1, 3.2f}}) {  // 0.6 would truncate to 0 lives: a living hand keeps one
    p.limitiVitaMano = c.vite;
    p.CalcolaLimiti(c.d);
    EXPECT_EQ(p.vitaMano, c.attese) << c.d;
    EXPECT_FLOAT_EQ(p.tempoTappo, c.tappo) << c.d;
  }
  p.CalcolaLimiti(1.0f);
  EXPECT_FLOAT_EQ(p.tempoProiettile, 2.0f);
  EXPECT_FLOAT_EQ(p.intervalloSpariConsecutivi, 0.1f);
  EXPECT_FLOAT_EQ(p.intervalloTraAzioni, 1.0f);

  ParametriDifficoltaBoss::PercentualiAzioni tabella;
  tabella.limitiPercentuali = {{"Aspetta", 40, 10}, {"Spara", 50, 70}, {"Tappa", 10, 20}};
  const std::vector<float> pesi = tabella.Calcola(0.5f);
  ASSERT_EQ(pesi.size(), 3u);
  EXPECT_FLOAT_EQ(pesi[0], 25.0f);
  EXPECT_FLOAT_EQ(pesi[1], 60.0f);
  EXPECT_FLOAT_EQ(pesi[2], 15.0f);
}

TEST(BossRulesTest, WeightsAsPercentagesOrUnnormalisedPickAsTheirFractionsDo) {
  const std::array<int, 3> valori{0, 1, 2};
  auto scelte = [&](std::vector<float> pesi) {
    Random::Seed(7);
    std::vector<int> s;
    for (int i = 0; i < 400; ++i) s.push_back(OrvelFramework::ValoreCasuale(valori, pesi));
    return s;
  };
  EXPECT_EQ(scelte({50, 30, 20}), scelte({0.5f, 0.3f, 0.2f}));
  EXPECT_EQ(scelte({2, 1, 1}), scelte({0.5f, 0.25f, 0.25f}));
  const std::vector<int> s = scelte({0.5f, 0.25f, 0.25f});
  const auto zeri = std::count(s.begin(), s.end(), 0);
  EXPECT_GT(zeri, 160);  // about half of 400
  EXPECT_LT(zeri, 240);
}

TEST(BossRulesTest, AMissileFliesOneAndAHalfSecondsPerSixHundredUnitsAndAtOnceToATargetNotAbove) {
  Missile m;
  EXPECT_FLOAT_EQ(m.TempoDiViaggio(600.0f), 1.5f);
  EXPECT_FLOAT_EQ(m.TempoDiViaggio(300.0f), 0.75f);
  EXPECT_FLOAT_EQ(m.TempoDiViaggio(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(m.TempoDiViaggio(-50.0f), 0.0f);
  m.distanzaMassimaBersaglio = 0.0f;
  EXPECT_FALSE(std::isnan(m.TempoDiViaggio(0.0f)));
}

TEST(BossRulesTest, AProjectileEndsBelowAndInFrontOfTheHandOnItsSideOfTheLadder) {
  EXPECT_EQ(ProiettileBoss::PuntoFinale(Vector3(0, 50, 0)), Vector3(3, 43, -13));  // X = 0 goes to +3
  EXPECT_EQ(ProiettileBoss::PuntoFinale(Vector3(-12.5f, 50, 2)), Vector3(-3, 43, -11));
  // On a ladder whose axis is at 7.5, the hands at −5 and 20 end 3 either side of it.
  EXPECT_EQ(ProiettileBoss::PuntoFinale(Vector3(-5, 10, 0), 7.5f), Vector3(4.5f, 3, -13));
  EXPECT_EQ(ProiettileBoss::PuntoFinale(Vector3(20, 10, 0), 7.5f), Vector3(10.5f, 3, -13));
}

TEST(BossRulesTest, TheTiltedCameraSmoothsTheShortWayRoundAndWritesTheNodeItTurns) {
  // Near the wrap: from 350° towards 10° the step goes up through 360, not down through 180.
  const float passo = Camera2dController::Avvicina(350.0f, 10.0f, 0.5f);
  EXPECT_NEAR(std::fmod(passo + 360.0f, 360.0f), 0.0f, 1e-3f);

  Engine::ResetForTests();
  GameObject* rig = GameObject::Create("Rig");
  GameObject* nodo = GameObject::Create("Nodo", rig->GetTransform());
  auto* tilt = rig->AddComponent<Camera2dController>();
  tilt->transformCamera = nodo->GetTransform();
  tilt->inclinazioneMassima = 45.0f;
  tilt->velocitaLerp = 5.0f;
  // Without a climber the target is 0: the pitch set elsewhere eases back to level, never the long way.
  tilt->inclinazione = -20.0f;
  for (int i = 0; i < 120; ++i) Engine::Frame(1.0 / 60.0);
  EXPECT_NEAR(tilt->inclinazione, 0.0f, 0.01f);
  const float x = nodo->GetTransform()->LocalEulerAngles().x;
  EXPECT_TRUE(x < 0.05f || x > 359.95f) << x;
  EXPECT_EQ(rig->GetTransform()->LocalEulerAngles(), Vector3(0));  // its own node is left alone
  Engine::ResetForTests();
}

class DrowzyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    GameObject* go = GameObject::Create("Drowzy");
    d = go->AddComponent<DrowzyController>();
    for (Transform** t : {&d->palpebraSu, &d->palpebraGiu, &d->blinkerSu, &d->blinkerGiu})
      *t = GameObject::Create("Parte", go->GetTransform())->GetTransform();
    d->soglieBlink = {100.0f, 100.0f};  // no blink of its own during a test
  }
  void TearDown() override { Engine::ResetForTests(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 100.0);
  }
  DrowzyController* d = nullptr;
};

TEST_F(DrowzyTest, AtTheDefaultSpeedOpenEyesCloseInATenthOfASecondAndMovesOpenThem) {
  Frames(1);
  d->aperturaPalpebre = 1.0f;
  Frames(9);
  EXPECT_GT(d->aperturaPalpebre, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(d->aperturaPalpebre, 0.0f);  // 0.1 s at 10 per second
  EXPECT_NEAR(d->palpebraGiu->LocalScale().y, 1.0f, 1e-3f);  // the lids follow, fully shut
  d->velocitaChiusura = 0.0f;
  d->ApriGliOcchi(2.0f);  // a jump
  EXPECT_FLOAT_EQ(d->aperturaPalpebre, 0.4f);
  d->ApriGliOcchi(4.0f);  // a death
  EXPECT_FLOAT_EQ(d->aperturaPalpebre, 1.0f);  // never past open
}

TEST_F(DrowzyTest, ABlinkDuringABlinkIsIgnored) {
  Random::Seed(1);
  Frames(1);
  d->Blink();
  const int volte = d->blinkFatti;
  ASSERT_TRUE(d->isBlinking);
  d->Blink();
  d->Blink();
  EXPECT_EQ(d->blinkFatti, volte);
  Frames(100);  // every blink of the first call is over
  EXPECT_FALSE(d->isBlinking);
  EXPECT_LE(d->blinkFatti, 2);  // one blink, or the double one, never more
  EXPECT_NEAR(d->blinkerSu->LocalScale().y, 0.0f, 1e-3f);  // the shutters are open again
}

}  // namespace
}  // namespace vc
