// The play HUD's information line tells the player where they stand: the story
// level's number and its progress marker, the arcade metres and best distance,
// the race's running time.
#include "ModesFixture.h"

#include "presentation/Interfaccia.h"
#include "render/ui/Text.h"

namespace vc::test {
namespace {

using HudInfoTest = ModesTest;

// A null pointer counts as not shown, so an element the HUD lacks fails an expected-visible check
// instead of crashing, but passes an expected-hidden one.
bool Attivo(const GameObject* go) { return go && go->ActiveInHierarchy(); }

TEST_F(HudInfoTest, StoryShowsTheLevelNumberAndTheMarkerFollowsTheClimb) {
  Costruisci(Modalita::Story, Piana(20), [](ControllerLivello& c) { c.numeroLivelloParteDaUno = 7; });
  Interfaccia* hud = controller->interfaccia.Get();
  ASSERT_TRUE(hud && hud->scrittaLivello && hud->marcatoreProgresso);
  Frames(2);
  EXPECT_EQ(hud->scrittaLivello->GetText(), "7");
  EXPECT_TRUE(Attivo(hud->etichettaLivello) && Attivo(hud->barraProgresso));
  EXPECT_FALSE(Attivo(hud->gruppoRecord));
  const float inizio = hud->marcatoreProgresso->LocalPosition().x;
  SaliFino(100.0f);
  Frames(2);
  // The lower bound is relative to the marker's starting x, while the upper bound applies to the
  // local x itself.
  EXPECT_GT(hud->marcatoreProgresso->LocalPosition().x, inizio + 0.3f * hud->larghezzaProgresso);
  EXPECT_LE(hud->marcatoreProgresso->LocalPosition().x, 0.5f * hud->larghezzaProgresso);
}

TEST_F(HudInfoTest, ArcadeShowsTheMetresAndTheBestAndRaceTheRunningTime) {
  AmbientazioniPiane();
  Costruisci(Modalita::Arcade);
  Interfaccia* hud = controller->interfaccia.Get();
  ASSERT_TRUE(hud && hud->scrittaInfo && hud->scrittaRecord);
  SaliFino(60.0f);
  Frames(2);
  EXPECT_EQ(hud->scrittaInfo->GetText(), std::to_string(controller->metriPercorsi) + " m");
  // Rules out a match on a bare "0 m" had the climb not counted.
  EXPECT_GE(controller->metriPercorsi, 5);
  EXPECT_TRUE(Attivo(hud->gruppoRecord));
  EXPECT_FALSE(Attivo(hud->barraProgresso));

  // The reset discards the Arcade run, so the HUD pointer must be fetched again from the new
  // controller.
  Engine::ResetForTests();
  Costruisci(Modalita::Race, Piana(30));
  hud = controller->interfaccia.Get();
  ASSERT_TRUE(hud && hud->scrittaInfo);
  Tap();
  Secondi(1.5);
  const int centesimi = static_cast<int>(controller->timerTempo * 100.0f);
  ASSERT_GT(centesimi, 100);
  char atteso[32];
  // Only minutes and whole seconds are compared: 150 hundredths give "0:01.", and the decimals
  // stay free. The fixed "0:" holds for times under a minute.
  std::snprintf(atteso, sizeof atteso, "0:%02d.", centesimi / 100);
  EXPECT_EQ(hud->scrittaInfo->GetText().rfind(atteso, 0), 0u) << hud->scrittaInfo->GetText();
}

}  // namespace
}  // namespace vc::test
