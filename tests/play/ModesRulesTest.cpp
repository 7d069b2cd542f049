// The rules of the three modes that need no scene: the star table, the race
// time as text and the record rule, a level's reference time, the arcade
// environment cycle, the save record's star queries and the tutorial cards.
#include "engine/Log.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"
#include "play/DatiTutorial.h"
#include "play/ExtensionMethod.h"
#include "play/RisultatiRace.h"
#include "play/RisultatiStory.h"
#include "shell/Controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vc {
namespace {

// Checks the scoring, timing and selection rules of the story, race and arcade modes as direct
// calls on values, mostly through tables of inputs and expected results. No frames are run and no
// scene is built; the save record and the controller are plain local objects. The tutorial tests
// at the end go further and read cards from the resources and from JSON text, including broken
// ones.
TEST(ModesRulesTest, StarsFollowCombosAndTheReferenceTime) {
  struct Caso {
    // The first four fields are the arguments of the star rule and the last is its expected
    // result.
    bool boss;
    int completate, interrotte;
    float tempo;
    int stelle;
  };
  // Reference time 10 s throughout.
  for (const Caso& k : {
           Caso{false, 1, 0, 500.0f, 4},   // one continuous combo: perfect whatever the time
           Caso{false, 0, 0, 1.0f, 4},     // (no combo ended, the victory's is counted by the climber)
           Caso{false, 2, 0, 11.99f, 3},   // two completed, none interrupted, under 10 + 2
           Caso{false, 2, 0, 12.0f, 2},    // the same, not under 10 + 2
           Caso{false, 1, 1, 1.0f, 2},     // an interruption costs the perfect and the third star
           Caso{false, 3, 0, 1.0f, 2},     // three completed: no third star however fast
           Caso{false, 2, 2, 1.0f, 2},     // four in total
           Caso{false, 3, 2, 1.0f, 1},     // five or more
           Caso{false, 0, 5, 1.0f, 1},
           Caso{true, 9, 9, 900.0f, 4},    // a boss level always gives 4
       }) {
    // The message repeats the row's inputs, since all rows share this line and the line number
    // alone would not tell which one failed.
    EXPECT_EQ(RisultatiStory::CalcolaStelle(k.boss, k.completate, k.interrotte, k.tempo, 10.0f), k.stelle)
        << k.completate << " completed, " << k.interrotte << " interrupted, " << k.tempo << " s";
  }
}

TEST(ModesRulesTest, RaceTimesReadAsSecondsOrMinutes) {
  struct Caso {
    // A race time is a whole number of hundredths of a second.
    int centesimi;
    const char* testo;
  };
  // The last two digits are the hundredths and the rest is seconds, split into minutes from 60 on:
  // 6543 is 65 s and 43, so 1:05:43. The leading part is not padded, the parts after it always
  // have two digits, and a negative time reads as zero.
  for (const Caso& k : {Caso{705, "7:05"}, Caso{6543, "1:05:43"}, Caso{5999, "59:99"}, Caso{6000, "1:00:00"},
                        Caso{0, "0:00"}, Caso{9, "0:09"}, Caso{60909, "10:09:09"}, Caso{-250, "0:00"}})
    EXPECT_EQ(ExtensionMethod::ConvertiInStringaRecordCorsa(k.centesimi), k.testo) << k.centesimi;
  // From the level clock, as the victory takes it: trunc(seconds × 100).
  for (auto [secondi, testo] : {std::pair{59.99f, "59:99"}, std::pair{60.0f, "1:00:00"}})
    EXPECT_EQ(ExtensionMethod::ConvertiInStringaRecordCorsa(static_cast<int>(std::trunc(secondi * 100.0f))), testo);
}

TEST(ModesRulesTest, ARaceRecordMustBeStrictlyFasterAndTheFirstRaceOfADayAlwaysIsOne) {
  // A stored time of 0 stands for no race yet, so even a very slow first run is a record; compared
  // as a time, 0 could never be beaten.
  EXPECT_TRUE(RisultatiRace::IsNuovoRecord(99999, 0));
  EXPECT_TRUE(RisultatiRace::IsNuovoRecord(1234, 1235));
  EXPECT_FALSE(RisultatiRace::IsNuovoRecord(1235, 1235));
  EXPECT_FALSE(RisultatiRace::IsNuovoRecord(1236, 1235));
}

TEST(ModesRulesTest, AnArcadeDistanceEqualToTheRecordIsNotANewRecord) {
  Controller c;
  // The distance to beat, so 251 is the first value that counts as a record.
  c.salvataggio.recordArcade = 250;
  EXPECT_EQ(c.NuovoPunteggioArcade(251), RisultatoArcade::NewRecord);
  EXPECT_NE(c.NuovoPunteggioArcade(250), RisultatoArcade::NewRecord);
  EXPECT_NE(c.NuovoPunteggioArcade(0), RisultatoArcade::NewRecord);
}

TEST(ModesRulesTest, TheReferenceTimeCountsRocketsThreeSecondsAndOtherRungsATenth) {
  std::vector<DatiPiolo> mappa;
  for (TipoPiolo t : {TipoPiolo::Normale, TipoPiolo::Nessuno, TipoPiolo::Razzo, TipoPiolo::Elettrico,
                      TipoPiolo::Nessuno, TipoPiolo::Razzo, TipoPiolo::Mezzo})
    mappa.emplace_back(t);
  // Two rockets at 3 s and the normal, electric and half rungs at 0.3 s give 6.9 s. The two
  // Nessuno entries add nothing. The tolerance covers the rounding of the float sum.
  EXPECT_NEAR(Livello(mappa).GetTempoLivello(), 2 * 3.0f + 3 * 0.3f, 1e-5f);
  EXPECT_EQ(Livello().GetTempoLivello(), 0.0f);
}

// The search goes forward from the given environment, passes over excluded ones and wraps after
// the last. It has to end after one round: when nothing else is left it returns the starting
// environment, even if that one is excluded itself, as in the Matrix row.
TEST(ModesRulesTest, TheEnvironmentCycleWrapsAndSkipsExclusions) {
  using A = Ambientazione;
  struct Caso {
    A da;
    std::vector<A> escluse;
    A dopo;
  };
  for (const Caso& k : {
           Caso{A::Cielo, {}, A::Spooky},
           Caso{A::Spazio, {}, A::Cielo},                                    // 9 wraps to 0
           Caso{A::Cielo, {A::Spooky, A::Pirati}, A::Ghiaccio},              // skipped repeatedly
           Caso{A::Cina, {A::Spazio, A::Cielo}, A::Spooky},                  // skipped across the wrap
           Caso{A::Egitto, {A::Cielo, A::Spooky, A::Pirati, A::Ghiaccio, A::Sottacqua, A::Matrix, A::Fantasy,
                            A::Cina, A::Spazio},
                A::Egitto},                                                  // nothing else left: stay
           Caso{A::Matrix, {A::Cielo, A::Spooky, A::Pirati, A::Ghiaccio, A::Sottacqua, A::Matrix, A::Fantasy,
                            A::Egitto, A::Cina, A::Spazio},
                A::Matrix},                                                  // all excluded: no endless loop
       }) {
    EXPECT_EQ(ControllerLivello::ProssimaAmbientazione(k.da, k.escluse), k.dopo) << NomeAmbientazione(k.da);
  }
}

TEST(ModesRulesTest, TheSaveRecordCountsStarsWithOrWithoutThePerfectResult) {
  SalvataggioVerticora s;
  // An empty record has no stars, and a story without any recorded level does not count as
  // completed.
  EXPECT_EQ(s.ContaStelle(), 0);
  EXPECT_EQ(s.ControllaStoriaCompletata(), 0);
  for (int stelle : {4, 3, 1}) {
    // The number given to each new entry is the list's size before the insertion plus one, so the
    // levels are 1, 2 and 3.
    s.listaProgressoLivelli.emplace_back(static_cast<int>(s.listaProgressoLivelli.size()) + 1);
    s.listaProgressoLivelli.back().stelline = stelle;
  }
  // With the perfect result counted the sum is 4 + 3 + 1 = 8. Without it the 4 counts as 3, which
  // gives 7.
  EXPECT_EQ(s.ContaStelle(true), 8);
  EXPECT_EQ(s.ContaStelle(false), 7);
  EXPECT_EQ(s.ControllaStoriaCompletata(), 1);
  // One level without stars is enough to make the story incomplete again.
  s.listaProgressoLivelli[2].stelline = 0;
  EXPECT_EQ(s.ControllaStoriaCompletata(), 0);
}

TEST(ModesRulesTest, TheShippedTutorialCardsLoadAndCloseByTheirGesture) {
  struct Caso {
    const char* nome;
    TipoAnimazioneDitoTutorial dito;
    std::vector<TipoComandoInput> comandi;
    bool attesa;
  };
  using C = TipoComandoInput;
  using D = TipoAnimazioneDitoTutorial;
  // The card about not tapping is the exception: it lists no command that would close it and is in
  // waiting mode instead.
  for (const Caso& k : {Caso{"TapToClimb", D::Tap, {C::Tap}, false}, Caso{"TapToHang", D::Tap, {C::Tap}, false},
                        Caso{"SwipeToSwap", D::SwipeLeftRight, {C::SwipeRight, C::SwipeLeft}, false},
                        Caso{"TapToShoot", D::TapLeftRight, {C::TapLeft, C::TapRight}, false},
                        Caso{"BreakEnergySphere", D::TapLeftRight, {C::TapLeft, C::TapRight}, false},
                        Caso{"DontTapToExplode", D::DontTap, {}, true}}) {
    auto dati = CaricaDatiTutorial(DatiTutorial::PercorsoRisorsa(k.nome));
    // Stops the test on a missing card, because the checks below dereference it.
    ASSERT_NE(dati, nullptr) << k.nome;
    EXPECT_EQ(dati->animazioneDito, k.dito) << k.nome;
    EXPECT_EQ(dati->comandoPerProseguire, k.comandi) << k.nome;
    EXPECT_EQ(dati->modalitaAttesa, k.attesa) << k.nome;
    EXPECT_FALSE(dati->scritta.GetStringaTradotta().empty()) << k.nome;
  }
}

TEST(ModesRulesTest, BadCardsAreLoggedAndUnknownCommandsDropped) {
  LogCapture log;
  // The errors are expected here, so they are kept off the console; the capture still receives
  // them, as the checks on log show.
  Debug::SetConsoleEnabled(false);
  EXPECT_EQ(CaricaDatiTutorial("DatiTutorial/NonEsiste"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("DatiTutorial/NonEsiste"));
  // Valid JSON of the wrong kind, a list where an object is needed, is refused just like the
  // truncated text on the next line.
  EXPECT_EQ(LeggiDatiTutorial("[1, 2]", "Lista"), nullptr);
  EXPECT_EQ(LeggiDatiTutorial("{\"comandoPerProseguire\": [", "Rotta"), nullptr);
  // Unknown entries do not spoil the card: of the five commands two survive, in their given order,
  // and a single warning names the card. The unknown animation number is accepted as well and only
  // matters when its trigger is looked up.
  auto letta = LeggiDatiTutorial(R"({"comandoPerProseguire": [1, 0, 42, 9, -3], "animazioneDito": 7})", "Strana");
  // Switched back on before the assertion below, which could otherwise leave the test with the
  // console still silent.
  Debug::SetConsoleEnabled(true);
  ASSERT_NE(letta, nullptr);
  EXPECT_EQ(letta->comandoPerProseguire, (std::vector<TipoComandoInput>{TipoComandoInput::Tap, TipoComandoInput::SwipeLeft}));
  EXPECT_TRUE(log.Contains("DatiTutorial: Strana ha comandi sconosciuti, ignorati"));
  EXPECT_EQ(TriggerDitoTutorial(letta->animazioneDito), nullptr);  // an unknown animation fires no trigger
  // The trigger names have to match as text and are not always the enum's own names:
  // SwipeLeftRight fires SwipeHorizontally.
  for (auto [animazione, trigger] : {std::pair{TipoAnimazioneDitoTutorial::Tap, "Tap"},
                                     {TipoAnimazioneDitoTutorial::SwipeLeftRight, "SwipeHorizontally"},
                                     {TipoAnimazioneDitoTutorial::TapLeftRight, "TapLeftRight"},
                                     {TipoAnimazioneDitoTutorial::DontTap, "DontTap"},
                                     {TipoAnimazioneDitoTutorial::TapLeft, "TapLeft"}})
    EXPECT_STREQ(TriggerDitoTutorial(animazione), trigger);
}

}  // namespace
}  // namespace vc
