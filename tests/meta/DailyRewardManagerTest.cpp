// Daily goals with a set clock: the targets drawn on a new day, results
// against them, collecting the diamond, and the whole date deciding what a
// new day is.
#include "tests/meta/MetaFixture.h"

#include <map>
#include <set>

namespace vc::test {
namespace {

// Sets the calendar by hand, lets the manager draw the day's goals, sends results and reads the
// state kept in the save record. A goal goes from DaFare to DaRitirareDiamante when met, and to
// Completata when its diamond is collected. The goals carry their date as a number, 20270102 for 2
// January 2027, and a later date makes AggiornaDailyReward draw again. Tests that want another
// draw on the same day set that number to 0.
class DailyRewardManagerTest : public MetaFixture {
 protected:
  // Gives stars to the first levels and leaves the rest as they were; the list must not be longer
  // than the save's levels.
  void Stelle(std::vector<int> stelle) {
    for (size_t i = 0; i < stelle.size(); ++i) S().listaProgressoLivelli[i].stelline = stelle[i];
  }
  const ProgressoDailyReward& D() { return S().dailyReward; }
};

TEST_F(DailyRewardManagerTest, ANewPlayersStoryGoalIsTheThirdLevel) {
  Daily().AggiornaDailyReward();
  // Levels are counted from 0 here, so 2 is the one the dialog calls LEVEL 3.
  EXPECT_EQ(D().valoreStory, 2);
  EXPECT_EQ(Daily().obiettivoStoria.valore, 2);
  EXPECT_EQ(D().dataObiettivi, 20270102);
  // These two are days of the year, not dates: 2 January is day 2.
  EXPECT_EQ(D().oggi, 2);
  EXPECT_EQ(D().ieri, 1);
  // Drawing the goals saves once, locally and not to the cloud.
  EXPECT_EQ(controller.salvataggiLocali, 1);
  EXPECT_EQ(Daily().ImpostaModaleDaily(Modalita::Story).titolo, "LEVEL 3");
}

TEST_F(DailyRewardManagerTest, TheStoryGoalIsALevelAlreadyCompleted) {
  Stelle({3, 1, 2, 4, 1});  // next to play: level 6
  std::set<int> visti;
  for (int giorno = 3; giorno < 200; ++giorno) {
    // Months of 28 days keep each date valid and later than the one before: 3 gives 4 January, 28
    // gives 1 February and 199 gives 4 August. Each pass therefore draws new goals.
    Orologio::Imposta(DataCalendario{2027, 1 + giorno / 28, 1 + giorno % 28});
    Daily().AggiornaDailyReward();
    visti.insert(D().valoreStory);
  }
  // Over 197 draws all five completed levels turn up, and index 5, the level still to play, does
  // not.
  EXPECT_EQ(visti, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(DailyRewardManagerTest, TheStoryRangeNeverReadsPastTheLevels) {
  struct Caso {
    std::vector<int> livelli;  // stars per level; the list has exactly these levels
    int atteso;
  };
  // With no stars the goal is index 2, lowered to the last level when the list is shorter: 0 for
  // one level, 1 for two. An empty list still gives 2.
  for (const Caso& c : {Caso{{}, 2}, Caso{{0}, 0}, Caso{{0, 0}, 1}, Caso{{2}, 0}, Caso{{2, 3}, 0}}) {
    S().listaProgressoLivelli.clear();
    for (size_t i = 0; i < c.livelli.size(); ++i) {
      S().listaProgressoLivelli.emplace_back(static_cast<int32_t>(i + 1));
      S().listaProgressoLivelli.back().stelline = c.livelli[i];
    }
    // Lower than any date's number, so the goals are drawn again although the clock has not moved.
    S().dailyReward.dataObiettivi = 0;
    Daily().AggiornaDailyReward();
    EXPECT_EQ(D().valoreStory, c.atteso) << c.livelli.size() << " levels";
  }
}

TEST_F(DailyRewardManagerTest, TheArcadeTargetIsOneOfThreeDistancesByWeight) {
  std::map<int, int> conteggi;
  for (int i = 0; i < 3000; ++i) {
    S().dailyReward.dataObiettivi = 0;
    Daily().AggiornaDailyReward();
    ++conteggi[D().valoreArcade];
  }
  // Checked first because reading a missing key from the map below would insert it with a count of
  // 0.
  ASSERT_EQ(conteggi.size(), 3u);
  // With 3000 draws the standard deviation of this share is about 0.009, so a margin of 0.04
  // leaves room for chance but still separates the three weights.
  EXPECT_NEAR(conteggi[100] / 3000.0, 0.40, 0.04);
  EXPECT_NEAR(conteggi[200] / 3000.0, 0.35, 0.04);
  EXPECT_NEAR(conteggi[300] / 3000.0, 0.25, 0.04);
}

TEST_F(DailyRewardManagerTest, ResultsMeetTheGoalsOnceAndCollectingPaysOne) {
  Daily().AggiornaDailyReward();
  const int metri = D().valoreArcade;
  Daily().ControllaDailyReward(EventoDailyReward::PartitaArcadeCompletata, metri - 1);
  EXPECT_EQ(D().arcade, StatoDailyReward::DaFare);
  Daily().ControllaDailyReward(EventoDailyReward::PartitaArcadeCompletata, metri);  // exactly the target
  EXPECT_EQ(D().arcade, StatoDailyReward::DaRitirareDiamante);

  // The value is the index of the level won; the goal for a new player is 2, so winning level 2,
  // index 1, does not meet it.
  Daily().ControllaDailyReward(EventoDailyReward::LivelloStoriaCompletato, 1);
  EXPECT_EQ(D().story, StatoDailyReward::DaFare);
  Daily().ControllaDailyReward(EventoDailyReward::LivelloStoriaCompletato, 2);
  EXPECT_EQ(D().story, StatoDailyReward::DaRitirareDiamante);

  std::vector<std::string> toast;
  Daily().onToast.AddPersistent([&](const std::string& t) { toast.push_back(t); });
  EXPECT_TRUE(Daily().RitiraDiamanteDailyReward(Modalita::Story));
  EXPECT_EQ(S().diamanti, 1);
  EXPECT_EQ(D().story, StatoDailyReward::Completata);
  // The same level won again, and the button pressed again: nothing more.
  Daily().ControllaDailyReward(EventoDailyReward::LivelloStoriaCompletato, 2);
  EXPECT_EQ(D().story, StatoDailyReward::Completata);
  EXPECT_FALSE(Daily().RitiraDiamanteDailyReward(Modalita::Story));
  EXPECT_FALSE(Daily().RitiraDiamanteDailyReward(Modalita::Race));  // the race goal is still to do
  EXPECT_EQ(S().diamanti, 1);
  // Of the three collection attempts only the first succeeded, so there is one toast.
  EXPECT_EQ(toast, std::vector<std::string>{"Daily goal: +1 diamond"});

  Daily().CompletaDailyReward(EventoDailyReward::CorsaCompletata);
  EXPECT_TRUE(Daily().RitiraDiamanteDailyReward(Modalita::Race));
  EXPECT_TRUE(Daily().RitiraDiamanteDailyReward(Modalita::Arcade));
  EXPECT_EQ(S().diamanti, 3);
  EXPECT_EQ(D().PrendiDailyRewardCompletate(), 3);
}

TEST_F(DailyRewardManagerTest, OnlyALaterDateDrawsNewGoals) {
  Daily().AggiornaDailyReward();
  Daily().CompletaDailyReward(EventoDailyReward::CorsaCompletata);
  ASSERT_TRUE(Daily().RitiraDiamanteDailyReward(Modalita::Race));
  // A copy, not a reference, so that each case below can start again from the collected state.
  const ProgressoDailyReward oggi = D();

  struct Caso {
    DataCalendario data;
    bool nuoviObiettivi;
  };
  const Caso casi[] = {
      {{2027, 1, 2}, false},  // the same day, the app restarted
      {{2027, 1, 1}, false},  // the clock set back a day
      {{2026, 1, 2}, false},  // a year back, same day of the year
      {{2028, 1, 2}, true},   // a year later, same day of the year
  };
  for (const Caso& c : casi) {
    S().dailyReward = oggi;
    // Riavvia() reads the last saved text, so the restored goals must be saved first. The clock is
    // set before it too, because it updates the goals as it restarts.
    controller.Salva(false);
    Orologio::Imposta(c.data);
    Riavvia();
    // The race was collected, so finding it to do again means that new goals were drawn. The case
    // a year later has the same day of the year, and only the full date tells it apart.
    EXPECT_EQ(D().race == StatoDailyReward::DaFare, c.nuoviObiettivi) << c.data.Chiave();
    EXPECT_EQ(D().dataObiettivi, c.nuoviObiettivi ? c.data.Chiave() : 20270102) << c.data.Chiave();
  }
  // Back at the goals' own day after a clock set back: still collected, nothing to collect again.
  S().dailyReward = oggi;
  Orologio::Imposta(DataCalendario{2027, 1, 1});
  Daily().AggiornaDailyReward();
  EXPECT_FALSE(Daily().RitiraDiamanteDailyReward(Modalita::Race));
  EXPECT_EQ(S().diamanti, 1);
}

TEST_F(DailyRewardManagerTest, TheDialogTextsOfEachMode) {
  Daily().AggiornaDailyReward();
  // Set by hand because the drawn distance is random; the dialog takes its number from this goal.
  Daily().obiettivoArcade.valore = 200;
  const TestiModaleDaily arcade = Daily().ImpostaModaleDaily(Modalita::Arcade);
  EXPECT_EQ(arcade.titolo, "200 METRES");
  EXPECT_EQ(arcade.sottotitolo, "Climb 200 metres in Arcade today to earn a diamond");
  EXPECT_EQ(Daily().ImpostaModaleDaily(Modalita::Story).sottotitolo, "Win level 3 today to earn a diamond");
  EXPECT_EQ(Daily().ImpostaModaleDaily(Modalita::Race).titolo, "TODAY'S RACE");
}

TEST(OrologioTest, DatesAndTheirKeys) {
  EXPECT_EQ((DataCalendario{2027, 1, 1}.GiornoDellAnno()), 1);
  EXPECT_EQ((DataCalendario{2028, 12, 31}.GiornoDellAnno()), 366);
  EXPECT_EQ((DataCalendario{2027, 1, 4}.GiornoDellaSettimana()), 0);  // a Monday
  EXPECT_EQ((DataCalendario{2027, 1, 3}.GiornoDellaSettimana()), 6);
  // The number must grow across the end of a year, as 20261231 to 20270101 does, for later dates
  // to compare greater.
  EXPECT_LT((DataCalendario{2026, 12, 31}.Chiave()), (DataCalendario{2027, 1, 1}.Chiave()));
  EXPECT_EQ(Orologio::Leggi("2028-02-29"), (DataCalendario{2028, 2, 29}));
  // Reading checks the calendar as well as the form: 29 February outside a leap year, month 13 and
  // 31 April are refused, and so are a one-digit month, a word and an empty string.
  for (const char* cattiva : {"2027-02-29", "2027-13-01", "2027-1-01", "oggi", "", "2027-04-31"})
    EXPECT_FALSE(Orologio::Leggi(cattiva).has_value()) << cattiva;
}

}  // namespace
}  // namespace vc::test
