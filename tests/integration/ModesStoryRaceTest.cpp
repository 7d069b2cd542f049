// Story and Race victories in the "Gioco" scene with a game controller: the
// stars and the diamond of a first perfect result, the race clock from the
// first command, the overlay, and the record rule.
#include "core/GiornoDellaSettimana.h"
#include "framework/Transizione.h"
#include "play/TimerCooldown.h"
#include "render/ui/Image.h"
#include "tests/integration/ModesFixture.h"

#include <algorithm>

namespace vc::test {
namespace {

using ModesStoryRaceTest = ModesTest;

TEST_F(ModesStoryRaceTest, AClimbInOneComboIsPerfectAndOnlyTheFirstPerfectEarnsADiamond) {
  for (int storeggiate : {0, 4}) {
    SCOPED_TRACE(storeggiate);
    Engine::ResetForTests();
    Controller* gioco = CreaController(Modalita::Story);
    gioco->salvataggio.listaProgressoLivelli[0].stelline = storeggiate;
    gioco->salvataggio.diamanti = 10;
    Costruisci(Modalita::Story, Piana(10));
    for (int tap = 0; tap < 9; ++tap) Tap();
    ASSERT_TRUE(giocatore->vinto);
    Secondi(1.5);
    ASSERT_TRUE(controller->vinto);
    EXPECT_EQ(giocatore->comboInterrotte, 0);
    EXPECT_EQ(controller->risultatiStory.stelleOttenute, 4);
    EXPECT_EQ(controller->risultatiStory.stelleCheAvevaPrimaDiFinireIlLivello, storeggiate);
    // Achievements the climb completed pay their own diamond each (a preset perfect level counts
    // toward the story ones): only the first perfect result adds one beyond them.
    const auto& achievement = gioco->salvataggio.listaProgressoAchievement;
    const int pagatiDagliAchievement = static_cast<int>(
        std::count_if(achievement.begin(), achievement.end(), [](const auto& p) { return p.completato; }));
    EXPECT_EQ(gioco->salvataggio.diamanti, 10 + pagatiDagliAchievement + (storeggiate == 0 ? 1 : 0));
    EXPECT_FLOAT_EQ(controller->tempoDiGiocoRegistrato, controller->timerTempo);
  }
}

TEST_F(ModesStoryRaceTest, APauseThatEndsTheComboCostsTheFourthStarAndASlowOneTheThird) {
  // 30 rungs: a reference time of 9 s, so three stars below 11 s.
  for (auto [pausa, stelle] : {std::pair{2.0, 3}, std::pair{12.0, 2}}) {
    SCOPED_TRACE(pausa);
    Engine::ResetForTests();
    Costruisci(Modalita::Story, Piana(30));
    for (int tap = 0; tap < 10; ++tap) Tap();
    Secondi(pausa);  // the combo window (1.5 s) runs out: one combo completed
    EXPECT_EQ(giocatore->comboCompletate, 1);
    for (int tap = 0; tap < 40 && !giocatore->vinto; ++tap) Tap();
    ASSERT_TRUE(giocatore->vinto);
    Secondi(1.5);
    ASSERT_TRUE(controller->vinto);
    EXPECT_EQ(giocatore->comboCompletate, 2);
    EXPECT_EQ(giocatore->comboInterrotte, 0);
    EXPECT_EQ(controller->timerTempo < 9.0f + 2.0f, stelle == 3) << controller->timerTempo;
    EXPECT_EQ(controller->risultatiStory.stelleOttenute, stelle);
  }
}

TEST_F(ModesStoryRaceTest, TheRaceClockStartsWithTheFirstCommandAndAnEqualTimeIsNotARecord) {
  const auto giorno = static_cast<size_t>(Oggi());
  int record = 0;
  for (int giro : {0, 1}) {
    SCOPED_TRACE(giro);
    Engine::ResetForTests();
    Controller* gioco = CreaController(Modalita::Race);
    gioco->salvataggio.recordRace[giorno] = record;
    Costruisci(Modalita::Race, Piana(8));
    GameObject* overlay = controller->overlayRace.Get();
    Image* intercettatore = controller->overlayRaceIntercettatore.Get();
    ASSERT_TRUE(overlay && intercettatore);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    Secondi(0.8);
    EXPECT_TRUE(intercettatore->RaycastTarget());  // the first second's touches stay on the overlay
    Secondi(0.3);
    EXPECT_FALSE(intercettatore->RaycastTarget());
    EXPECT_FALSE(controller->isPartito);
    EXPECT_EQ(controller->timerTempo, 0.0f);

    for (int tap = 0; tap < 10 && !giocatore->vinto; ++tap) Tap();
    ASSERT_TRUE(giocatore->vinto);
    EXPECT_FALSE(overlay->ActiveInHierarchy());  // gone with the first command
    Secondi(1.5);
    ASSERT_TRUE(controller->vinto);
    const RisultatiRace& r = controller->risultatiRace;
    EXPECT_EQ(r.tempoOttenuto, static_cast<int>(std::trunc(controller->timerTempo * 100.0f)));
    EXPECT_GT(r.tempoOttenuto, 0);
    EXPECT_EQ(r.giorno, static_cast<int>(giorno));
    EXPECT_EQ(r.recordAttuale, record);
    if (giro == 0) {
      EXPECT_TRUE(r.isRecord);  // the first race of the day always is
      EXPECT_EQ(gioco->salvataggio.recordRace[giorno], r.tempoOttenuto);
      record = r.tempoOttenuto;
    } else {
      ASSERT_EQ(r.tempoOttenuto, record);  // the same taps at the same step: the same time
      EXPECT_FALSE(r.isRecord);
      EXPECT_EQ(gioco->salvataggio.recordRace[giorno], record);
    }
  }
}

TEST_F(ModesStoryRaceTest, TheCountdownCountsThreeTwoOneOnRealTimeThenTellsTheLevelAndSwitchesOff) {
  Costruisci(Modalita::Race, Piana(8));
  TimerCooldown* cooldown = controller->cooldown.Get();
  ASSERT_NE(cooldown, nullptr);
  EXPECT_FALSE(cooldown->GetGameObject()->ActiveInHierarchy());
  Time::SetTimeScale(0.0f);  // a frozen game: the countdown runs on real time all the same
  cooldown->IniziaCooldown();
  // When each number comes on screen, in seconds from the start.
  Transizione* numeri[3] = {cooldown->scrittaTre.Get(), cooldown->scrittaDue.Get(), cooldown->scrittaUno.Get()};
  double comparso[3] = {-1, -1, -1}, finito = -1, spento = -1, t = 0;
  dopoOgniFrame = [&] {
    t += kPassoModi;
    for (int i = 0; i < 3; ++i)
      if (comparso[i] < 0 && numeri[i] && numeri[i]->GetGameObject()->ActiveInHierarchy()) comparso[i] = t;
    if (finito < 0 && controller->isCooldownFinito) finito = t;
    if (spento < 0 && !cooldown->GetGameObject()->ActiveInHierarchy()) spento = t;
  };
  Secondi(6.0);
  // One second, then a number every second and a tenth; "1" leaves with the overlay, the
  // start follows a tenth later, and the component goes once the overlay's exit is over.
  // Each real-time wait ends on a frame, so it may run up to a frame long: the allowance
  // grows by one frame per wait gone by.
  const float uscita = cooldown->overlay->animazioneUscita.TempoAnimazioneTotale();
  EXPECT_GT(uscita, 0.0f);
  struct Momento {
    const char* cosa;
    double visto, atteso;
    int attese;
  };
  for (const Momento& m : {Momento{"3", comparso[0], 1.0, 1}, Momento{"2", comparso[1], 2.1, 3},
                           Momento{"1", comparso[2], 3.2, 5}, Momento{"start", finito, 4.3, 7},
                           Momento{"off", spento, 4.3 + uscita, 8}}) {
    EXPECT_GE(m.visto, m.atteso - kPassoModi) << m.cosa;
    EXPECT_LE(m.visto, m.atteso + (m.attese + 1) * kPassoModi) << m.cosa;
  }
  for (Transizione* n : numeri) EXPECT_FALSE(n->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace vc::test
