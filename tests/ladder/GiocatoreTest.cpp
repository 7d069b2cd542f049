// The climber: its one-slot command queue, the touch handlers, combo and rage
// mode, launcher mode, victory, hand ordering and the debug trace.
#include "ClimbFixture.h"

#include "framework/Tocco.h"

#include <string>
#include <vector>

namespace vc::test {
namespace {

using GiocatoreTest = ClimbTest;

float Y(const Mano* m) { return ScalaDiProva::Y(m); }

// Plays 0.3 seconds after the command, long enough for the hand to arrive and grip, so callers can
// read settled heights. The hands start with the left at 0 and the right at 10, and a climb takes
// the lower hand one rung above the other: the first tap brings the left to 20, the second the
// right to 30.
void Tap(ScalaDiProva& s) {
  s.giocatore->Tap();
  ScalaDiProva::Secondi(0.3);
}

// A tap at normalised screen x, through the touch handler.
void TapA(Giocatore* g, float x) {
  Tocco t;
  t.posizioneScreen = Vector3(x, 0.5f, 0);
  g->OnTap(t);
}

// A swipe of that screen direction, through the touch handler.
void Swipe(Giocatore* g, float dx, float dy) {
  Tocco t;
  t.direzioneSwipeScreen = Vector3(dx, dy, 0);
  g->OnSwipe(t);
}

// Two frames are enough for the first tap to leave the queue and start the climb. Whatever arrives
// after that stays in the single slot until the climber is idle, so the test can read it there and
// see the later command overwrite the earlier one.
TEST_F(GiocatoreTest, ATapDuringAMoveWaitsForTheClimberToBeIdleAndANewerCommandReplacesIt) {
  ScalaDiProva s({1, 2, 3, 4});
  s.giocatore->Tap();
  ScalaDiProva::Frames(2);
  ASSERT_EQ(s.giocatore->stato, StatoGiocatore::Salendo);

  Swipe(s.giocatore, 1, 0);
  EXPECT_EQ(s.giocatore->comandoInCoda, TipoComandoInput::SwipeRight);
  TapA(s.giocatore, 0.2f);  // replaces the swap
  EXPECT_EQ(s.giocatore->comandoInCoda, TipoComandoInput::Tap);
  ScalaDiProva::Secondi(0.5);
  EXPECT_EQ(s.giocatore->comandoInCoda, TipoComandoInput::Nessuno);
  // The first tap took the left hand from 0 to 20 and the queued one took the right from 10 to 30.
  // Had the swipe survived as well, the hands would have changed places.
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 20.0f);
  EXPECT_FLOAT_EQ(Y(s.Destra()), 30.0f);  // the queued tap climbed; no swap happened
}

// With a queue time of 0.25 seconds the command is still there at 0.2 and gone at 0.3. Input is
// blocked meanwhile, so the slot can only empty by expiring.
TEST_F(GiocatoreTest, AQueuedCommandIsDroppedAfterTheQueueTime) {
  ScalaDiProva s({1, 2, 3});
  s.giocatore->tempoCodaInput = 0.25f;
  s.giocatore->SetCanTap(false);
  s.giocatore->Tap();
  ScalaDiProva::Secondi(0.2);
  EXPECT_EQ(s.giocatore->comandoInCoda, TipoComandoInput::Tap);
  ScalaDiProva::Secondi(0.1);
  EXPECT_EQ(s.giocatore->comandoInCoda, TipoComandoInput::Nessuno);
  // Allowing input again shows that the command was really discarded: a tap merely held back would
  // now lift the left hand from 0 to 20.
  s.giocatore->SetCanTap(true);
  ScalaDiProva::Secondi(0.3);
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 0.0f);
}

TEST_F(GiocatoreTest, OnlyNearlyHorizontalSwipesQueueAHandSwap) {
  struct Caso {
    float dx, dy;
    TipoComandoInput atteso;
  };
  // The vertical part is judged after normalising. (0.5, 0.1) becomes about (0.98, 0.20) and is
  // accepted, while (0.1, -0.03) becomes about (0.96, -0.29) and is refused although its raw
  // numbers are smaller. A zero swipe has no direction and must queue nothing.
  for (const Caso& c : {Caso{0.5f, 0.1f, TipoComandoInput::SwipeRight}, Caso{-0.4f, 0.0f, TipoComandoInput::SwipeLeft},
                        Caso{0.05f, 0.0f, TipoComandoInput::SwipeRight},  // the direction is normalised
                        Caso{0.5f, 0.5f, TipoComandoInput::Nessuno}, Caso{0.1f, -0.03f, TipoComandoInput::Nessuno},
                        Caso{0.0f, 0.6f, TipoComandoInput::Nessuno}, Caso{0.0f, 0.0f, TipoComandoInput::Nessuno}}) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // All the cases run inside one test, so each has to clear the engine before it builds its own
    // ladder.
    Engine::ResetForTests();
    ScalaDiProva s({1});
    s.giocatore->SetCanTap(false);  // held in the queue, where the gesture's command can be read
    Swipe(s.giocatore, c.dx, c.dy);
    EXPECT_EQ(s.giocatore->comandoInCoda, c.atteso);
  }
}

TEST_F(GiocatoreTest, ASwapTradesTheHandsOneRungEachAndIsRefusedOnRungsThatForbidIt) {
  for (TipoPiolo tipo : {TipoPiolo::Normale, TipoPiolo::Mezzo}) {
    SCOPED_TRACE(NomeTipoPiolo(tipo));
    Engine::ResetForTests();
    // The rung under test goes at slot 1 because the right hand is still on it, at 10, after one
    // tap. The swap would then have to put the left hand there.
    ScalaDiProva s({2, 3}, {{1, DatiPiolo(tipo)}});
    Tap(s);  // left 20, right 10 on the rung under test
    Swipe(s.giocatore, -1, 0);
    ScalaDiProva::Secondi(0.5);
    const bool scambiate = tipo == TipoPiolo::Normale;
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), scambiate ? 10.0f : 20.0f);
    EXPECT_FLOAT_EQ(Y(s.Destra()), scambiate ? 20.0f : 10.0f);
    // This holds for the refused swap too: a move that doesn't start must not leave the input
    // locked.
    EXPECT_TRUE(s.giocatore->canTap);
  }
}

// Four taps are played in all, ending with the left hand at 40 and the right at 50, so the ladder
// needs its fifth rung.
TEST_F(GiocatoreTest, TheFirstGripArmsTheComboWhichIsBankedWhenItRunsOutAndLostWhenInterrupted) {
  ScalaDiProva s({1, 2, 3, 4, 5});
  Tap(s);
  EXPECT_TRUE(s.giocatore->isEligibleCombo);
  EXPECT_EQ(s.giocatore->combo, 0);
  Tap(s);
  EXPECT_EQ(s.giocatore->combo, 1);
  EXPECT_TRUE(s.giocatore->isCombo);
  // The wait outlasts the combo window. The running combo counts as one completed, whatever its
  // length, and eligibility is cleared, so the next grip only arms a new combo and the one after
  // it counts 1.
  ScalaDiProva::Secondi(1.7);
  EXPECT_EQ(s.giocatore->comboCompletate, 1);
  EXPECT_EQ(s.giocatore->combo, 0);
  EXPECT_FALSE(s.giocatore->isEligibleCombo);

  Tap(s);
  Tap(s);
  EXPECT_EQ(s.giocatore->combo, 1);
  EXPECT_TRUE(s.giocatore->InterrompiCombo());
  // With no combo left to interrupt the call returns false and changes no count, which is why the
  // interrupted total stays at 1 and the sum with the completed one is 2.
  EXPECT_FALSE(s.giocatore->InterrompiCombo());
  EXPECT_EQ(s.giocatore->comboInterrotte, 1);
  EXPECT_EQ(s.giocatore->combo, 0);
  EXPECT_EQ(s.giocatore->ComboCompletateEInterrotte(), 2);
}

TEST_F(GiocatoreTest, RageModeStartsAtTheComboThresholdAndEndingItInterruptsTheComboOnce) {
  ScalaDiProva s({1, 2, 3, 4, 5});
  s.giocatore->debugLog = true;
  s.giocatore->comboNecessariePerRageMode = 2;
  LogCapture log;
  // The first grip only arms the combo, so three taps give 0, 1, 2 and reach the threshold of 2 on
  // the last one.
  for (int i = 0; i < 3; ++i) Tap(s);
  EXPECT_EQ(s.giocatore->combo, 2);
  EXPECT_TRUE(s.giocatore->isRageMode);
  EXPECT_EQ(log.Count("Rage mode!!!"), 1);

  // Ending rage mode also resets the combo and records one interruption. The second call finds no
  // rage mode, returns false and must neither log nor count again.
  EXPECT_TRUE(s.giocatore->InterrompiRageMode());
  EXPECT_FALSE(s.giocatore->InterrompiRageMode());
  EXPECT_FALSE(s.giocatore->isRageMode);
  EXPECT_EQ(s.giocatore->combo, 0);
  EXPECT_EQ(s.giocatore->comboInterrotte, 1);
  EXPECT_EQ(log.Count("Rage mode interrotta!"), 1);
}

TEST_F(GiocatoreTest, InLauncherModeATapFiresOnItsSideOfTheScreenAndNeverClimbs) {
  ScalaDiProva s({1, 2});
  // Entering the mode brings the left hand up from 0 to the right hand's rung at 10 and blocks
  // input for the time being.
  s.giocatore->EntraInModalitaLanciarazzi();
  ScalaDiProva::Secondi(0.3);
  EXPECT_FLOAT_EQ(Y(s.Sinistra()), 10.0f);  // both hands on one rung
  EXPECT_FLOAT_EQ(Y(s.Destra()), 10.0f);
  EXPECT_FALSE(s.giocatore->canTap);
  // The exact middle of the screen, 0.5, belongs to the right side.
  for (auto [x, atteso] : {std::pair{0.2f, TipoComandoInput::TapLeft}, std::pair{0.5f, TipoComandoInput::TapRight}}) {
    s.giocatore->SetCanTap(false);  // held in the queue, where the tap's command can be read
    TapA(s.giocatore, x);
    EXPECT_EQ(s.giocatore->comandoInCoda, atteso);
    // Once input is allowed the command is consumed and the slot empties, yet both hands must stay
    // at 10: the tap was spent on firing, not on a climb.
    s.giocatore->SetCanTap(true);
    ScalaDiProva::Secondi(0.3);
    EXPECT_EQ(s.giocatore->comandoInCoda, TipoComandoInput::Nessuno);
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), 10.0f);
    EXPECT_FLOAT_EQ(Y(s.Destra()), 10.0f);
  }
  // On leaving, the right hand goes up from 10 to 20, so the hands are one rung apart again and
  // normal climbing can go on.
  s.giocatore->EsciDaModalitaLanciarazzi();
  EXPECT_TRUE(s.giocatore->mosseConsentite.saltaAttivo);
  ScalaDiProva::Secondi(0.3);
  EXPECT_FLOAT_EQ(Y(s.Destra()), 20.0f);
}

TEST_F(GiocatoreTest, VictoryKeepsTheComboValueAndEndsInput) {
  ScalaDiProva s({1, 2, 3, 4});
  for (int i = 0; i < 3; ++i) Tap(s);
  ASSERT_EQ(s.giocatore->combo, 2);
  // Winning twice must bank the combo once. The value 2 stays readable in combo although isCombo
  // is already off.
  s.giocatore->Vittoria();
  s.giocatore->Vittoria();
  EXPECT_TRUE(s.giocatore->vinto);
  EXPECT_EQ(s.giocatore->combo, 2);
  EXPECT_EQ(s.giocatore->comboCompletate, 1);
  EXPECT_FALSE(s.giocatore->isCombo);
  // Input is opened by hand so that a closed canTap can't be what stops the tap. After three
  // climbs the left hand is at 40 and the right, at 30, would be the next to move.
  s.giocatore->SetCanTap(true);
  Tap(s);
  EXPECT_FLOAT_EQ(Y(s.Destra()), 30.0f);  // no climb after the win
}

TEST_F(GiocatoreTest, HigherAndLowerHandsCompareSnappedOrActualHeightsWithTiesToTheRight) {
  ScalaDiProva s({1});
  struct Caso {
    float sinistra, destra;
    bool snap;
    bool sinistraPiuAlta;
  };
  for (const Caso& c : {Caso{20, 10, true, true}, Caso{10, 20, true, false}, Caso{10, 10, true, false},
                        Caso{12, 10, true, false},  // both snap to 10: a tie
                        Caso{12, 10, false, true}}) {
    s.Sinistra()->GetTransform()->SetPosition(Vector3(-5, c.sinistra, 0));
    s.Destra()->GetTransform()->SetPosition(Vector3(20, c.destra, 0));
    Mano* alta = s.giocatore->PrendiManoPiuInAlto(c.snap);
    Mano* bassa = s.giocatore->PrendiManoPiuInBasso(c.snap);
    EXPECT_EQ(alta, c.sinistraPiuAlta ? s.Sinistra() : s.Destra()) << c.sinistra << " " << c.destra;
    // Even on a tie the two queries must return different hands: the right counts as the higher
    // and the left as the lower.
    EXPECT_NE(alta, bassa);
  }
  // The expected tilt is the right height minus the left, divided by the 10 units between rungs
  // and held to [-1, 1]: 5 gives 0.5, while 30 would give 3 and is cut to 1. The barycentre is the
  // plain mean, so 0 and 30 give 15.
  for (auto [sinistra, destra, inclinazione] :
       {std::tuple{0.0f, 0.0f, 0.0f}, std::tuple{0.0f, 5.0f, 0.5f}, std::tuple{0.0f, 30.0f, 1.0f},
        std::tuple{30.0f, 0.0f, -1.0f}}) {
    s.Sinistra()->GetTransform()->SetPosition(Vector3(-5, sinistra, 0));
    s.Destra()->GetTransform()->SetPosition(Vector3(20, destra, 0));
    EXPECT_FLOAT_EQ(s.giocatore->InclinazioneMani(), inclinazione);
    EXPECT_FLOAT_EQ(s.giocatore->BaricentroMani().y, (sinistra + destra) / 2);
  }
}

// After a fall the hands fly back to their last rungs; a rung removed in the
// meantime (an old arcade block) puts that hand one rung from the other's.
TEST_F(GiocatoreTest, ARespawnFliesTheHandsBackToTheirLastRungs) {
  for (bool pioloRimosso : {false, true}) {
    SCOPED_TRACE(pioloRimosso);
    Engine::ResetForTests();
    ScalaDiProva s({1, 2, 3, 4});
    Tap(s);
    Tap(s);  // left 20, right 30
    s.giocatore->Muori(TipoMorte::Caduta);
    // The respawn is asked for only after the fall has ended with the hands at 0, so the heights
    // checked later come from the flight back.
    ScalaDiProva::Secondi(3.5);
    ASSERT_FLOAT_EQ(Y(s.Destra()), 0.0f);
    if (pioloRimosso) Object::Destroy(s.pioli[3]->GetGameObject());
    ScalaDiProva::Frames(1);
    LogCapture log;
    s.giocatore->Rinasci();
    ScalaDiProva::Secondi(1.0);
    EXPECT_TRUE(s.giocatore->isMorto);  // still flying back
    ScalaDiProva::Secondi(1.2);
    EXPECT_FALSE(s.giocatore->isMorto);
    EXPECT_TRUE(s.giocatore->canTap);
    EXPECT_EQ(s.giocatore->stato, StatoGiocatore::Idle);
    // Both cases end at the same heights. With slot 3 gone the right hand is placed one rung above
    // the left, 20 + 10, which is where its own rung was.
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), 20.0f);
    EXPECT_FLOAT_EQ(Y(s.Destra()), 30.0f);
    EXPECT_EQ(s.Sinistra()->pioloCorrente.Get(), s.pioli[2]);
    // The notice about the missing rung is required when the rung was removed and forbidden when
    // it wasn't.
    EXPECT_EQ(log.Contains("GIOCATORE: manca un piolo su cui rinascere"), pioloRimosso);
    Tap(s);  // play goes on
    EXPECT_FLOAT_EQ(Y(s.Sinistra()), 40.0f);
  }
}

// Trace lines, without the singleton notices of the managers created on first use.
std::vector<std::string> Tracce(const LogCapture& log) {
  std::vector<std::string> righe;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: a line with the word further on is kept.
  for (const LogEntry& e : log.Entries())
    if (e.message.rfind("SINGLETON", 0) != 0) righe.push_back(e.message);
  return righe;
}

TEST_F(GiocatoreTest, TheDebugLogTracesMovesAndGripsOnlyWhenSwitchedOn) {
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug);
    Engine::ResetForTests();
    ScalaDiProva s({1, 2, 3});
    s.giocatore->debugLog = debug;
    LogCapture log;
    Tap(s);
    s.giocatore->SwipeLeft();
    ScalaDiProva::Secondi(0.5);
    // The hand is touched directly, with no collider, to obtain the last trace line.
    s.Destra()->OnTriggerEnter(nullptr);
    // The whole list is compared, so an extra line or a different order fails. In the swap the
    // left hand goes down from 20 and the right up from 10, and the right hand's grip is logged
    // first.
    const std::vector<std::string> attese{"Salgo",
                                          "Sinistra sale",
                                          "Sinistra Toccato piolo Normale",
                                          "Scambia mani",
                                          "Sinistra scende!",
                                          "Destra sale",
                                          "Destra Toccato piolo Normale",
                                          "Sinistra Toccato piolo Normale",
                                          "AIA"};
    EXPECT_EQ(Tracce(log), debug ? attese : std::vector<std::string>{});
  }
}

TEST_F(GiocatoreTest, TheDebugLogTracesJumpsHangsShimmiesMissesAndDeaths) {
  // Slots 3 to 7 are empty: from 20 and 10 the climber can reach the rungs at 80 and 90 only by
  // jumping.
  ScalaDiProva s({1, 2, 8, 9});
  s.giocatore->debugLog = true;
  s.giocatore->mosseConsentite.saltaAttivo = true;
  s.giocatore->mosseConsentite.shimmyAttivo = true;
  LogCapture log;
  Tap(s);
  s.giocatore->SwipeUp();
  while (Y(s.Sinistra()) < 72.0f) ScalaDiProva::Frames(1);
  // The loop above has waited until the left hand, which follows the right in the jump, is at 72
  // or more, so the hang catches it just below the rung at 80 and the right ends on 90.
  s.giocatore->Tap();  // a tap while jumping hangs on
  ScalaDiProva::Secondi(0.6);
  ASSERT_FLOAT_EQ(Y(s.Destra()), 90.0f);
  s.Sinistra()->ScendiDelay(1, 0, 10.0f);
  // The right hand shimmies off the rungs' end: a missed grip, then the fall.
  s.giocatore->Shimmy(static_cast<int>(DirezioneShimmy::Destra));
  ScalaDiProva::Secondi(0.3);
  EXPECT_FLOAT_EQ(s.Destra()->GetTransform()->Position().x, 45.0f);
  EXPECT_TRUE(s.giocatore->isMorto);
  // Here each line only has to appear somewhere; unlike the previous test, the order isn't
  // checked.
  for (const char* riga : {"Salta", "Destra salta", "Sinistra segue il salto", "Appenditi", "Sinistra si appende",
                           "Sinistra scende tra poco.", "Shimmy", "Destra fa shimmy", "Sinistra fa shimmy",
                           "Destra non tocca", "Destra muore", "Sinistra muore"})
    EXPECT_TRUE(log.Contains(riga)) << riga;
}

}  // namespace
}  // namespace vc::test
