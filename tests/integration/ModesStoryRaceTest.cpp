// Story and Race victories in the "Gioco" scene with a game controller: the
// stars and the diamond of a first perfect result, the race clock from the
// first command, the overlay, and the record rule.
#include "play/GiornoDellaSettimana.h"
#include "render/ui/Image.h"
#include "tests/integration/ModesFixture.h"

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
    EXPECT_EQ(gioco->salvataggio.diamanti, storeggiate == 0 ? 11 : 10);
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

}  // namespace
}  // namespace vc::test
