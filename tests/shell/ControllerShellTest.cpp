// The game controller's shell: the race boards' names, the story level's
// number, the leaderboards it sends (and the race days it leaves out), the
// rewarded advert's callbacks, the rating asked once, the loading curtain's
// hints, and the scene changes (the mode they set, one at a time, no play
// scene without a level).
#include "engine/Adverts.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameServices.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "ladder/Livello.h"
#include "meta/AdManager.h"
#include "meta/MobileServicesManager.h"
#include "scenes/Scenes.h"
#include "shell/Controller.h"
#include "shell/Loader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vc {
namespace {

constexpr double kDt = 1.0 / 60.0;

class ServiziDiProva : public GameServices {
 public:
  bool IsInitialized() const override { return true; }
  void SubmitScore(const std::string& leaderboard, int64_t score, Done done) override {
    // Kept as a list in the order sent, so a test can see which board came first and whether one
    // was sent twice.
    inviati.emplace_back(leaderboard, score);
    // The callback may be empty, and calling an empty std::function would throw.
    if (done) done(true);
  }
  std::vector<std::pair<std::string, int64_t>> inviati;
};

// An advert service whose outcome is fixed when it is built. The placement does not affect whether
// it is ready.
class PubblicitaDiProva : public Adverts {
 public:
  explicit PubblicitaDiProva(AdResult esito, bool pronta = true) : esito_(esito), pronta_(pronta) {}
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return true; }
  bool IsReady(const std::string&) const override { return pronta_; }
  void Show(const std::string& placement, Done done) override {
    ++mostrate;
    // Reports the outcome before Show returns, so the caller must have its own state in order
    // before it calls Show.
    done(placement, esito_, "");
  }
  int mostrate = 0;

 private:
  AdResult esito_;
  bool pronta_;
};

class ControllerShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    // Set before the controller exists, so that nothing in these tests reads or writes a player's
    // record.
    Controller::salvataggioDisattivato = true;
    controller = GameObject::Create("Controller")->AddComponent<Controller>();
    // AvviaSalvataggio is not called in this file: the record is the one the controller was built
    // with, and the tests fill in by hand the fields they need.
    controller->salvataggio.isVergine = false;
  }
  void TearDown() override {
    GameServices::Install(nullptr);
    Adverts::Install(nullptr);
    Application::ResetForTests();
    Controller::salvataggioDisattivato = false;
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
  static void Secondi(double s) {
    // Rounds to whole frames: 0.1 s is 6 frames and 1.5 s is 90.
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  Controller* controller = nullptr;
};

TEST_F(ControllerShellTest, RaceBoardsAreNamedAfterTheWeekdayAndAnyOtherDayIsMonday) {
  // Days run from 0, Monday, to 6, Sunday. Values outside do not wrap round: -1 gives Monday, not
  // Sunday.
  const std::pair<int, const char*> casi[] = {
      {0, "leaderboard_race_monday"},   {1, "leaderboard_race_tuesday"}, {2, "leaderboard_race_wednesday"},
      {3, "leaderboard_race_thursday"}, {4, "leaderboard_race_friday"},  {5, "leaderboard_race_saturday"},
      {6, "leaderboard_race_sunday"},   {7, "leaderboard_race_monday"},  {-1, "leaderboard_race_monday"},
  };
  for (const auto& [giorno, nome] : casi) EXPECT_EQ(Controller::DaGiornoALeaderboard(giorno), nome) << giorno;
}

TEST_F(ControllerShellTest, TheStoryLevelNumberCountsFromOneOrZeroAndALevelOutsideTheListIsZero) {
  LogCapture log;
  controller->CaricaListaLivelli();
  ASSERT_GE(controller->listaLivelli.size(), 3u);
  // The list ends at the first missing number, and reaching it is no warning or error.
  EXPECT_TRUE(Resources::Exists("Livelli/Livello_" + std::to_string(controller->listaLivelli.size())));
  EXPECT_FALSE(Resources::Exists("Livelli/Livello_" + std::to_string(controller->listaLivelli.size() + 1)));
  for (const LogEntry& e : log.Entries()) EXPECT_EQ(e.level, LogLevel::Info) << e.message;
  const Livello* terzo = controller->listaLivelli[2].get();
  EXPECT_EQ(controller->GetNumeroLivello(terzo), 3);
  EXPECT_EQ(controller->GetNumeroLivello(terzo, true), 2);
  const int ultimo = static_cast<int>(controller->listaLivelli.size());
  EXPECT_EQ(controller->GetNumeroLivello(controller->listaLivelli.back().get()), ultimo);
  // Only the list's own names: a race level, a padded or signed number, one past the story's end.
  for (const std::string& nome : {std::string("Livelli/Livello_Lunedi"), std::string("Livelli/Livello_03"),
                                  std::string("Livelli/Livello_-3"), std::string("Livelli/Livello_"),
                                  std::string("Livello_3"), "Livelli/Livello_" + std::to_string(ultimo + 1)}) {
    Livello estraneo;
    estraneo.nome = nome;
    EXPECT_EQ(controller->GetNumeroLivello(&estraneo), 0) << nome;
    // Counted from zero, 0 is also the first level's number, so a caller that must recognise a
    // level outside the list has to count from one.
    EXPECT_EQ(controller->GetNumeroLivello(&estraneo, true), 0) << nome;
  }
  EXPECT_EQ(controller->GetNumeroLivello(nullptr, true), 0);
  // Counting alone gives the same numbers, without the levels read.
  const std::shared_ptr<Livello> tenuto = controller->listaLivelli[2];
  controller->listaLivelli.clear();
  controller->ContaLivelliStoria();
  EXPECT_EQ(controller->NumeroLivelliStoria(), ultimo);
  // The list is empty here, so the number can come only from the level's name and the counted
  // length of the story.
  EXPECT_EQ(controller->GetNumeroLivello(tenuto.get()), 3);
}

TEST_F(ControllerShellTest, AllScoresGoToTheirBoardsAndRaceDaysWithoutATimeAreLeftOut) {
  auto owned = std::make_unique<ServiziDiProva>();
  ServiziDiProva* servizi = owned.get();
  GameServices::Install(std::move(owned));
  MobileServicesManager::Instance();
  SalvataggioVerticora& s = controller->salvataggio;
  s.recordArcade = 412;
  s.tentativiFallitiAcquistoMani = 5;
  // One time for each weekday from Monday, with 0 meaning no time yet: index 1 is Tuesday's 3120
  // and index 5 Saturday's 4500.
  s.recordRace = {0, 3120, 0, 0, 0, 4500, 0};
  controller->CaricaTuttiPunteggiOnline();
  std::map<std::string, int64_t> inviati(servizi->inviati.begin(), servizi->inviati.end());
  // Four fixed boards and two race days make 6. The list is counted, not the map, because the map
  // would hide a board sent twice.
  EXPECT_EQ(servizi->inviati.size(), 6u);
  EXPECT_EQ(servizi->inviati.front().first, "leaderboard_arcade");
  EXPECT_EQ(inviati["leaderboard_arcade"], 412);
  EXPECT_EQ(inviati["leaderboard_story"], s.ContaStelle(true));
  EXPECT_EQ(inviati["leaderboard_lucky_hand"], s.ContaManiPossedute());
  EXPECT_EQ(inviati["leaderboard_unlucky_hand"], 5);
  EXPECT_EQ(inviati["leaderboard_race_tuesday"], 3120);
  EXPECT_EQ(inviati["leaderboard_race_saturday"], 4500);
  EXPECT_EQ(inviati.count("leaderboard_race_monday"), 0u);
}

TEST_F(ControllerShellTest, ARewardedAdvertRunsExactlyOneCallbackAndTheFailureOneWhenNoneCanPlay) {
  struct Caso {
    const char* nome;
    std::unique_ptr<Adverts> servizio;
    bool successo;
  };
  // Through the advert manager, and straight to the service when there is none.
  for (bool conManager : {false, true}) {
    if (conManager) GameObject::Create("AdManager")->AddComponent<AdManager>();
    std::vector<Caso> casi;
    // Added one by one because a Caso owns a unique_ptr, which cannot be copied out of an
    // initialiser list. The null service uninstalls the one before it.
    casi.push_back({"no advertising", nullptr, false});
    casi.push_back({"not ready", std::make_unique<PubblicitaDiProva>(AdResult::Finished, false), false});
    casi.push_back({"watched", std::make_unique<PubblicitaDiProva>(AdResult::Finished), true});
    casi.push_back({"skipped", std::make_unique<PubblicitaDiProva>(AdResult::Skipped), false});
    casi.push_back({"failed", std::make_unique<PubblicitaDiProva>(AdResult::Failed), false});
    for (Caso& c : casi) {
      Adverts::Install(std::move(c.servizio));
      int si = 0, no = 0;
      controller->ShowRewardedAd([&] { ++si; }, [&] { ++no; });
      // Six frames, so that a callback put off to a later frame is counted too, and so is a second
      // one that should not come.
      Secondi(0.1);
      EXPECT_EQ(si, c.successo ? 1 : 0) << c.nome << (conManager ? " (manager)" : "");
      EXPECT_EQ(no, c.successo ? 0 : 1) << c.nome << (conManager ? " (manager)" : "");
    }
    if (conManager) {
      // Watched, skipped and failed adverts were all shown, which makes 3; with no service or none
      // ready, nothing was.
      EXPECT_EQ(AdManager::Instance()->rewardedAdMostrati, 3);
    }
  }
}

TEST_F(ControllerShellTest, TheRatingIsAskedOnceAndOnlyPastBothThresholds) {
  controller->accensioniMinimePerValutazione = 3;
  controller->livelloStoriaMinimoPerValutazione = 2;
  SalvataggioVerticora& s = controller->salvataggio;
  for (int i = 1; i <= 4; ++i) s.listaProgressoLivelli.emplace_back(i);
  s.accensioniTotaliUtente = 2;
  s.listaProgressoLivelli[0].stelline = 3;
  s.listaProgressoLivelli[1].stelline = 2;
  // Two levels with stars give 2, which meets the story threshold, so in the next call only the
  // start-ups, 2 of the 3 needed, hold the request back.
  ASSERT_EQ(s.PrendiLivelloDaGiocare(), 2);
  controller->ChiediValutazione();  // too few start-ups
  EXPECT_EQ(Application::Services().storeReviewRequests, 0);
  s.accensioniTotaliUtente = 3;
  // Now the other way round: 3 start-ups are enough, but with level 2 back at no stars the story
  // threshold is missed.
  s.listaProgressoLivelli[1].stelline = 0;
  controller->ChiediValutazione();  // not far enough in the story
  EXPECT_EQ(Application::Services().storeReviewRequests, 0);
  // One star is enough to pass a level, and both thresholds are now met exactly, which has to
  // count as reached.
  s.listaProgressoLivelli[1].stelline = 1;
  LogCapture log;
  controller->ChiediValutazione();
  controller->ChiediValutazione();
  // The second call must find valutazioneChiesta set. The flag is part of the record, so the limit
  // of one request does not rest on the controller object.
  EXPECT_EQ(Application::Services().storeReviewRequests, 1);
  EXPECT_TRUE(s.valutazioneChiesta);
  EXPECT_EQ(log.Count("Chiedo la valutazione"), 1);
}

TEST(LoaderFrasi, AHintIsNeverTheOneShownLastAndEveryHintComesUp) {
  // A fixed seed gives the same draws on each run, so the test cannot fail by chance now and then.
  std::mt19937 g(7);
  // With no hints there is no valid index, and -1 says so; callers must check for it before using
  // the result.
  EXPECT_EQ(Loader::ScegliFrase(0, -1, g), -1);
  // A single hint has to repeat: 0 was shown last and 0 is still the answer.
  EXPECT_EQ(Loader::ScegliFrase(1, 0, g), 0);
  for (int quante : {2, 3, 7}) {
    std::set<int> viste;
    // -1 means nothing shown yet, so the first draw may be any hint.
    int precedente = -1;
    // Long enough for each of 7 hints to turn up many times, so a hint that can never be drawn
    // shows in the count below.
    for (int i = 0; i < 300; ++i) {
      const int f = Loader::ScegliFrase(quante, precedente, g);
      ASSERT_GE(f, 0);
      ASSERT_LT(f, quante);
      ASSERT_NE(f, precedente);
      viste.insert(f);
      precedente = f;
    }
    EXPECT_EQ(static_cast<int>(viste.size()), quante);
  }
}

class ControllerScenaTest : public ControllerShellTest {
 protected:
  void SetUp() override {
    ControllerShellTest::SetUp();
    RegisterAllScenes();
    // Loaded after the base SetUp has made the controller, which must outlive each scene change:
    // the tests go on using the same pointer.
    SceneManager::Load("Menu");
    Secondi(0.1);
  }
};

TEST_F(ControllerScenaTest, OptionsLoadsThePlaySceneWithoutChangingTheMode) {
  // Loads the level without leaving the menu. The play scene is refused when no level is loaded,
  // so the change below needs this first.
  controller->CaricaLivelloInRam("2");
  ASSERT_TRUE(controller->livelloDaCaricare);
  controller->modalita = Modalita::Race;
  controller->CambiaScena(TipoMenu::Options);
  // The flag is up before any frame has run; that is what makes the controller ignore the second
  // request in the same frame.
  EXPECT_TRUE(controller->isCambiandoScena);
  controller->CambiaScena(TipoMenu::Main);  // ignored: one change at a time
  Secondi(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Gioco");
  EXPECT_EQ(controller->modalita, Modalita::Race);
  // Leaving for another scene notes the mode that was current, here the Race set by hand above.
  EXPECT_EQ(controller->modalitaDalQualeSiamoUsciti, Modalita::Race);
  EXPECT_FALSE(controller->isCambiandoScena);

  // Unlike Options, Arcade names a mode of its own, so it replaces Race; going back to Main
  // afterwards leaves Arcade in place.
  controller->CambiaScena(TipoMenu::Arcade);
  Secondi(1.5);
  EXPECT_EQ(controller->modalita, Modalita::Arcade);
  controller->CambiaScena(TipoMenu::Main);
  Secondi(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
  EXPECT_EQ(controller->modalita, Modalita::Arcade);
  EXPECT_EQ(controller->modalitaDalQualeSiamoUsciti, Modalita::Arcade);
}

TEST_F(ControllerScenaTest, AMissingLevelStaysInTheMenuAndSaysSo) {
  LogCapture log;
  controller->CaricaLivello("999", Modalita::Story);
  Secondi(1.5);
  // The failed load leaves no level behind, which is also why the Story change further down is
  // refused.
  EXPECT_FALSE(controller->livelloDaCaricare);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
  EXPECT_FALSE(controller->isCambiandoScena);
  EXPECT_TRUE(log.ContainsSubstring("il livello 999 non esiste"));
  EXPECT_FALSE(log.Contains("Livello 999 caricato!"));

  // A story scene change with nothing loaded is refused too.
  controller->CambiaScena(TipoMenu::Story);
  Secondi(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
  EXPECT_TRUE(log.ContainsSubstring("nessun livello da giocare"));

  controller->CaricaLivello("3", Modalita::Story);
  // Checked before any frame: the level is read inside the call, while the scene change takes the
  // frames that follow.
  EXPECT_TRUE(log.Contains("Livello 3 caricato!"));
  Secondi(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Gioco");
  // The short name given to CaricaLivello becomes the resource path: "3" gives
  // "Livelli/Livello_3", the form from which GetNumeroLivello reads the number.
  EXPECT_EQ(controller->livelloDaCaricare->nome, "Livelli/Livello_3");
}

}  // namespace
}  // namespace vc
