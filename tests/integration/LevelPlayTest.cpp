// The level played in the stand-alone "Gioco" scene at a fixed step, with
// taps through the climber's key entry point: victory, scripted events, the
// bomb, the metres and the respawn.
#include "engine/RunReport.h"
#include "tests/ladder/LevelFixture.h"

namespace vc::test {
namespace {

using LevelPlayTest = LevelTest;

TEST_F(LevelPlayTest, GrippingTheTopRungWinsTheStoryLevelAndStopsTheClock) {
  PartitaDiProva p(Mappa(std::string(10, 'n')));
  ASSERT_TRUE(p.giocatore->ManiInizializzate());
  EXPECT_EQ(p.editor->numeroPioli, 10);
  EXPECT_FALSE(p.controller->isPartito);
  for (int tap = 1; tap <= 8; ++tap) p.Tap();
  EXPECT_TRUE(p.controller->isPartito);
  EXPECT_FALSE(p.giocatore->vinto);
  // Tap k takes one hand to slot k + 1, so the eighth leaves the right hand on slot 9, which at 10
  // units a slot is height 90.
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 90.0f);
  p.Tap();  // the left hand reaches slot 10, the top
  EXPECT_TRUE(p.giocatore->vinto);
  // Read right after the winning tap, so the equal value 1.5 s later proves the clock stopped at
  // the grip itself.
  const float tempo = p.controller->timerTempo;
  EXPECT_GT(tempo, 0.5f);
  Secondi(1.5);
  EXPECT_TRUE(p.controller->vinto);
  EXPECT_FLOAT_EQ(p.controller->timerTempo, tempo);
  // Metres follow the midpoint of the hands, not the higher one: slots 9 and 10 give 95 units, so
  // 9 whole metres, while the report's top slot is 10.
  EXPECT_EQ(p.controller->metriPercorsi, 9);

  Json report = Json::object();
  RunReport::Fill(report);
  EXPECT_EQ(report["climb"]["outcome"], "won");
  EXPECT_EQ(report["climb"]["deaths"], 0);
  EXPECT_EQ(report["climb"]["topSlot"], 10);
}

TEST_F(LevelPlayTest, ARungEventFiresOnceWhenTheMidpointReachesItsRung) {
  LogCapture log;
  PartitaDiProva p(Mappa(std::string(20, 'n')), {}, {{5, "Provaaa"}});
  ASSERT_TRUE(p.controller->hasEventiPiolo);
  for (int tap = 1; tap <= 3; ++tap) p.Tap();  // midpoint 35: below rung 5's height of 40
  EXPECT_EQ(log.Count("OK"), 0);
  p.Tap();  // midpoint 45
  EXPECT_EQ(log.Count("OK"), 1);
  EXPECT_TRUE(p.controller->eventiLivelloPiolo[0].isConsumato);
  // Takes the midpoint on to 85, far past the rung; the consumed mark must keep the event from
  // firing again.
  for (int tap = 1; tap <= 4; ++tap) p.Tap();
  EXPECT_EQ(log.Count("OK"), 1);
}

TEST_F(LevelPlayTest, UpdateEventsRunInStoryAndBadNamesAreWarnedOnceAndConsumed) {
  LogCapture log;
  // The three entries for rung 1 are due at once, since the starting midpoint of 5 is already
  // above that rung's height of 0. Rung 3 lies at 20, so its event waits for the second tap.
  PartitaDiProva p(Mappa(std::string(20, 'n')), {}, {},
                   {{3, "Provaaa"}, {1, ""}, {1, "NonEsiste"}, {1, "editorLivelli.Avanza"}});
  Frames(5);
  EXPECT_EQ(log.Count("OK"), 0);  // the midpoint (5) is below rung 3
  EXPECT_EQ(log.Count("SendMessage: inserisci un nome al campo da cercare!"), 1);
  EXPECT_EQ(log.Count("SendMessage: NonEsiste non trovato su ControllerLivello"), 1);
  // An event whose name leads nowhere must be used up too, or its warning would come back on every
  // later update.
  for (const EventoLivelloRuntime& e : p.controller->eventiLivelloUpdate)
    if (e.piolo == 1) {
      EXPECT_TRUE(e.isConsumato) << e.nomeEvento;
    }
  p.Tap();  // midpoint 15
  p.Tap();  // midpoint 25
  Frames(2);
  EXPECT_EQ(log.Count("OK"), 1);
  Frames(30);
  EXPECT_EQ(log.Count("OK"), 1);
  EXPECT_EQ(log.Count("SendMessage: inserisci un nome al campo da cercare!"), 1);
}

TEST_F(LevelPlayTest, TheBombExplodesTheClimberOnTheFrameThatShowsZero) {
  VariabiliLivello v;
  v.bomba = true;
  v.timerBomba = 3;
  PartitaDiProva p(Mappa(std::string(20, 'n')), v);
  EXPECT_EQ(p.controller->tempoBomba, 3);
  int mostrato = p.controller->oldTimerBomba;
  int frame = 0;
  // The cap of 600 frames keeps a stalled countdown from hanging the test; the assertion after the
  // loop then fails instead.
  while (p.controller->oldTimerBomba > 0 && frame++ < 600) {
    // Checked before each step, so the climber must be alive on every frame that starts with a
    // number above zero. No frame runs between the loop's end and the death check, which ties the
    // death to the very frame that shows 0.
    EXPECT_FALSE(p.giocatore->isMorto) << "showing " << p.controller->oldTimerBomba;
    Frames(1);
    EXPECT_LE(p.controller->oldTimerBomba, mostrato);
    mostrato = p.controller->oldTimerBomba;
  }
  ASSERT_EQ(p.controller->oldTimerBomba, 0);
  EXPECT_TRUE(p.giocatore->isMorto);
  EXPECT_GT(p.controller->timerBomba, 0.0f);  // 0 shows while under a second is left
  Secondi(2);
  EXPECT_EQ(p.controller->tipoMorte, TipoMorte::Esploso);
  EXPECT_EQ(p.controller->morti, 1);
  // Runs well past the bomb's three seconds to show that the same explosion is not counted as a
  // second death.
  Secondi(2);
  EXPECT_EQ(p.controller->morti, 1);
}

TEST_F(LevelPlayTest, TheBombSparesAClimberWhoHasWon) {
  VariabiliLivello v;
  v.bomba = true;
  v.timerBomba = 2;
  PartitaDiProva p(Mappa(std::string(4, 'n')), v);
  // Three taps put the left hand on slot 4, the top, before the two seconds are up; the wait below
  // then outlasts the bomb.
  for (int tap = 1; tap <= 3; ++tap) p.Tap();
  ASSERT_TRUE(p.giocatore->vinto);
  Secondi(3);
  EXPECT_FALSE(p.giocatore->isMorto);
  EXPECT_EQ(p.controller->morti, 0);
}

TEST_F(LevelPlayTest, MetresNeverDropWhenTheClimberFalls) {
  PartitaDiProva p(Mappa("nnnnnn..nnnn"));
  int massimo = 0;
  // Keeps the last reading as the floor for the next one, so even a drop of a single frame is
  // caught.
  auto controlla = [&] {
    EXPECT_GE(p.controller->metriPercorsi, massimo);
    massimo = p.controller->metriPercorsi;
  };
  for (int tap = 1; tap <= 5; ++tap) {
    p.Tap();
    controlla();
  }
  EXPECT_EQ(p.controller->metriPercorsi, 5);
  p.giocatore->Tap();  // onto the gap: a miss outside rage mode is a fall
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    controlla();
  }
  EXPECT_TRUE(p.giocatore->isMorto);
  EXPECT_EQ(p.controller->tipoMorte, TipoMorte::Caduta);
  EXPECT_FLOAT_EQ(PartitaDiProva::Y(p.Destra()), 0.0f);
  // The hands were on 5 and 6 (midpoint 55, 5 metres); reaching for slot 7 lifted the midpoint to
  // 65, and those 6 metres stay although the hands end at 0.
  EXPECT_EQ(p.controller->metriPercorsi, 6);
}

TEST_F(LevelPlayTest, OneRespawnPerRunAndObstaclesPauseAfterADeath) {
  PartitaDiProva p(Mappa("nnnn.nnnnn"));
  for (int tap = 1; tap <= 3; ++tap) p.Tap();
  // The right hand goes from slot 3 to slot 5, the gap in the map, and the climber falls.
  p.giocatore->Tap();
  Secondi(0.5);
  ASSERT_TRUE(p.giocatore->isMorto);
  EXPECT_TRUE(p.controller->ostacoliFermi);
  Secondi(3.5);
  EXPECT_FALSE(p.controller->ostacoliFermi);
  p.controller->Rinasci();
  EXPECT_TRUE(p.controller->isRinato);
  Secondi(2.5);
  EXPECT_FALSE(p.giocatore->isMorto);
  // A second death with another cause, after the only respawn has been used.
  p.giocatore->Esplodi();
  Secondi(1.5);
  ASSERT_TRUE(p.giocatore->isMorto);
  p.controller->Rinasci();  // the second one does nothing
  Secondi(3);
  EXPECT_TRUE(p.giocatore->isMorto);
  EXPECT_EQ(p.controller->morti, 2);
}

TEST_F(LevelPlayTest, TimeFreezesAndComesBackAndObstaclesResumeAfterTheirPause) {
  PartitaDiProva p(Mappa(std::string(10, 'n')));
  // A scale other than 1 shows that unfreezing restores the earlier value and does not simply set
  // normal speed.
  Time::SetTimeScale(0.5f);
  p.controller->BloccaTempo();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  p.controller->SbloccaTempo();
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  Time::SetTimeScale(1.0f);
  p.controller->FermaOstacoli(1.0f);
  Secondi(0.9);
  EXPECT_TRUE(p.controller->ostacoliFermi);
  Secondi(0.2);
  EXPECT_FALSE(p.controller->ostacoliFermi);
  p.controller->FermaOstacoli();  // no time: until told otherwise
  Secondi(2);
  EXPECT_TRUE(p.controller->ostacoliFermi);
  // The open-ended pause is lifted through the lookup by name, which must report that it found the
  // method.
  EXPECT_TRUE(p.controller->InvocaPerNome("RiprendiOstacoli"));
  EXPECT_FALSE(p.controller->ostacoliFermi);
}

TEST_F(LevelPlayTest, TunnelSceneryIsRecycledAboveAsTheClimberPassesIt) {
  PartitaDiProva p(Mappa(std::string(40, 'n')));
  Transform* primo = p.editor->containerOggettiTunnel[0];
  Transform* terzo = p.editor->containerOggettiTunnel[2];
  ASSERT_EQ(p.controller->oggettoTunnelDaSuperare, p.editor->containerOggettiTunnel[1]);
  const float base = p.editor->containerOggettiTunnel[1]->Position().y;
  EXPECT_FLOAT_EQ(primo->Position().y, base - 100.0f);
  p.Tap();
  Frames(2);
  // The centre passed the middle decoration: the lowest moves 100 above the highest.
  EXPECT_FLOAT_EQ(primo->Position().y, base + 200.0f);
  // The list stays ordered from lowest to highest: with the old first piece moved to the end, the
  // old third is now the middle one and the next to pass.
  EXPECT_EQ(p.controller->oggettoTunnelDaSuperare, terzo);
  EXPECT_EQ(p.controller->oggettiTunnel[2], primo);
}

TEST_F(LevelPlayTest, AnUnreadableLevelLeavesAnEmptyLadderThatStillRuns) {
  LogCapture log;
  std::optional<Livello> l = LeggiLivello("{ not json", "Livelli/Rotto");
  EXPECT_FALSE(l);
  // The ladder is built from an empty map, so the play scene has to start and run without a single
  // rung.
  PartitaDiProva p({});
  EXPECT_TRUE(log.Contains("LIVELLO: Livelli/Rotto non è un JSON valido, livello non caricato"));
  EXPECT_EQ(p.editor->containerPioli->ChildCount(), 0);
  p.giocatore->Tap();
  Secondi(4);
  EXPECT_TRUE(p.giocatore->isMorto);  // nothing to grip
}

}  // namespace
}  // namespace vc::test
