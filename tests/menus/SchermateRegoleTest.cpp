// The screens' rules where a player would notice a fault: the race's record
// text ("??:??" before a first finish) and its unit, the one continuation of
// an Arcade run, the unlock toasts of a story win, the next level to play, the
// main menu's first card, badges and locks — a locked card refuses, an open
// one opens its screen — and the exit hint of the back key.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "framework/Bottone.h"
#include "menus/ControllerMenu.h"
#include "menus/MenuMain.h"
#include "menus/MenuPostArcade.h"
#include "menus/MenuPostRace.h"
#include "menus/MenuPostStory.h"
#include "menus/MenuRace.h"
#include "menus/MenuStory.h"
#include "menus/SchedaCaroselloMain.h"
#include "menus/SchedaCaroselloStory.h"
#include "ladder/Livello.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"
#include "scenes/TemplateShell.h"
#include "shell/Controller.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// The values are hundredths of a second: 7525 is 75.25 s and reads "1:15:25", while 905 is 9.05 s
// and reads "9:05", so the leading part is not padded and the hundredths are. The row of 6000 sits
// on the boundary, where exactly 60 s must already read as a minute.
TEST(RegoleSchermate, TheRaceRecordReadsUnknownBeforeAFirstFinishAndTheUnitFollowsTheText) {
  struct Caso {
    int centesimi;
    const char* testo;
    // Null means that the row has no unit to check, as for the unknown record.
    const char* unita;
  };
  const Caso casi[] = {{0, "??:??", nullptr},
                       {7525, "1:15:25", "Testi/Menu/Minuti"},
                       {1234, "12:34", "Testi/Menu/Secondi"},
                       {905, "9:05", "Testi/Menu/Secondi"},
                       {6000, "1:00:00", "Testi/Menu/Minuti"}};
  MenuPostRace schermata;  // only its unit rule is asked
  for (const Caso& c : casi) {
    EXPECT_EQ(MenuRace::TestoRecord(c.centesimi), c.testo) << c.centesimi;
    if (c.unita) {
      // The unit is asked with the expected text, not with the number, so a fault in TestoRecord
      // does not also fail this line.
      EXPECT_EQ(schermata.PercorsoUnita(c.testo), c.unita) << c.testo;
    }
  }
}

// The first two rows are accepted, the second exactly at the limit of 100 m. Each refused row then
// changes a single condition of an accepted one (distance, kind of death, continuation already
// used, no advert), so a failing row points at the condition that broke.
TEST(RegoleSchermate, AnArcadeRunIsContinuedOnlyAfterAFallAtOneHundredMetresOnceWithAnAdvertReady) {
  struct Caso {
    bool rinato;
    TipoMorte morte;
    int metri;
    bool advert;
    bool offerta;
  };
  const Caso casi[] = {
      {false, TipoMorte::Caduta, 150, true, true},   {false, TipoMorte::Caduta, 100, true, true},
      {false, TipoMorte::Caduta, 99, true, false},   {false, TipoMorte::Esploso, 150, true, false},
      {true, TipoMorte::Caduta, 150, true, false},   {false, TipoMorte::Caduta, 150, false, false},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(MenuPostArcade::PuoRinascere(c.rinato, c.morte, c.metri, c.advert), c.offerta)
        << c.rinato << " " << static_cast<int>(c.morte) << " " << c.metri << " " << c.advert;
  // The distance goes between the two phrases in bold tags, with the spaces added by the function.
  // A negative distance, as -5 in the next check, must read 0.
  EXPECT_EQ(MenuPostArcade::TestoRinascita("Only", 250 - 150, "m to go!"), "Only <b>100</b> m to go!");
  EXPECT_EQ(MenuPostArcade::TestoRinascita("Only", -5, "m"), "Only <b>0</b> m");
}

TEST(RegoleSchermate, AStoryWinShowsOneUnlockToastPerCardWhoseThresholdItCrossed) {
  const auto& carte = DatiSchedaCaroselloMain::Carte();
  // Cards are found by destination and their thresholds read from the real data, so reordering the
  // carousel or retuning the stars does not by itself call for new numbers here.
  auto indice = [&](TipoMenu t) {
    for (size_t i = 0; i < carte.size(); ++i)
      if (carte[i].destinazione == t) return static_cast<int>(i);
    return -1;
  };
  const int arcade = indice(TipoMenu::Arcade), race = indice(TipoMenu::Race);
  const int sogliaArcade = carte[arcade].stelleNecessarie, sogliaRace = carte[race].stelleNecessarie;
  // The rows below are built on this order: with equal thresholds the first row would unlock both
  // cards instead of Arcade alone. The third row also needs Race to lie more than two stars above
  // Arcade, and the fourth needs no other card's threshold in the range it crosses.
  ASSERT_GT(sogliaArcade, 0);
  ASSERT_GT(sogliaRace, sogliaArcade);
  struct Caso {
    int prima, ora;
    // Positions in carte, in the order in which the toasts are expected.
    std::vector<int> attese;
  };
  const Caso casi[] = {
      {sogliaArcade - 1, sogliaArcade, {arcade}},           // reaches the Arcade card exactly
      {sogliaArcade, sogliaArcade, {}},                     // a replay that gains no stars
      {sogliaArcade, sogliaArcade + 2, {}},                 // Arcade was open already
      {sogliaArcade - 2, sogliaRace + 1, {arcade, race}},   // one win past two thresholds
      {0, 0, {}},
  };
  // The rows fit the rule prima < threshold <= ora: reaching a threshold exactly counts, starting
  // on it does not.
  for (const Caso& c : casi) EXPECT_EQ(MenuPostStory::CarteSbloccate(carte, c.prima, c.ora), c.attese) << c.prima << "→" << c.ora;
}

// The answer is a zero-based position: the first level without stars, or the last level when all
// have some. {3, 4, 2, 0, 0} gives 3, because two stars are enough to move on. {0, 2, 0} gives 0,
// so a gap is offered before anything after it, and an empty list gives 0 too.
TEST(RegoleSchermate, TheStoryMenuOpensOnTheNextLevelToPlay) {
  struct Caso {
    std::vector<int> stelle;
    int atteso;
  };
  const Caso casi[] = {{{0, 0, 0}, 0}, {{3, 0, 0}, 1}, {{3, 4, 2, 0, 0}, 3}, {{3, 3, 3}, 2}, {{}, 0}, {{0, 2, 0}, 0}};
  for (const Caso& c : casi) {
    SalvataggioVerticora s;
    // Leaves exactly the row's levels in the list, whatever a default save starts with.
    s.listaProgressoLivelli.clear();
    for (size_t i = 0; i < c.stelle.size(); ++i) {
      // Level numbers start at 1, while the position returned by LivelloDaGiocare starts at 0.
      s.listaProgressoLivelli.emplace_back(static_cast<int>(i) + 1);
      s.listaProgressoLivelli.back().stelline = c.stelle[i];
    }
    EXPECT_EQ(MenuStory::LivelloDaGiocare(s), c.atteso);
  }
}

TEST(RegoleSchermate, TheMainMenuCentresOnTheCardOfTheModeLastLeft) {
  const auto& carte = DatiSchedaCaroselloMain::Carte();
  for (TipoMenu t : {TipoMenu::Story, TipoMenu::Arcade, TipoMenu::Race}) {
    const int i = MenuMain::SchedaIniziale(carte, t);
    // Guards the indexing below. A mistaken fallback to card 0 would still pass here; the
    // destination check is what catches it.
    ASSERT_GE(i, 0);
    EXPECT_EQ(carte[i].destinazione, t);
  }
  EXPECT_EQ(MenuMain::SchedaIniziale(carte, TipoMenu::Credits), 0);  // none matches: the first card
}

// Gives its tests a reset engine and a controller with a default save, and drives them by
// simulated frames instead of real time.
class SchedeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Application::ResetForTests();
    Debug::SetConsoleEnabled(false);
    // This flag is static and outlives the test, so TearDown has to put it back, as it does with
    // the console setting.
    Controller::salvataggioDisattivato = true;
    controller = Controller::Instance();
    controller->salvataggio = SalvataggioVerticora{};
    controller->salvataggio.isVergine = false;
    ControllerMenu::Instance();
  }
  void TearDown() override {
    Engine::ResetForTests();
    Application::ResetForTests();
    Controller::salvataggioDisattivato = false;
    Debug::SetConsoleEnabled(true);
  }
  // Time advances only by the dt passed in: at the default step 60 frames are one second, however
  // fast the test runs.
  static void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  // Calls the button's handlers directly, so touch input and hit testing take no part. Press and
  // release fall in different frames, and one more frame runs before the caller checks the
  // outcome.
  static void Tocca(Bottone* b) {
    b->OnPointerDown();
    Frames(1);
    b->OnPointerUp();
    Frames(1);
  }
  Controller* controller = nullptr;
};

TEST_F(SchedeTest, ALockedMainCardShowsWhatUnlocksItAndRefusesWhileAnOpenOneOpensItsScreen) {
  MenuMain* menu = GameObject::Create("Main")->AddComponent<MenuMain>();
  DatiSchedaCaroselloMain dati{TipoIcona::Cronometro, "Testi/Race/Titolo", TipoMenu::Race, false, 30, Color::White()};
  auto* chiusa = SchedaCaroselloMain::Costruisci(nullptr, 130)->GetComponent<SchedaCaroselloMain>();
  chiusa->Inizializza(menu, dati, false, 12);
  // The player's stars come first, then the card's requirement: 12 owned out of 30.
  EXPECT_EQ(chiusa->scrittaStelleNecessarie->GetText(), "12/30");
  EXPECT_TRUE(chiusa->gruppoBloccato->ActiveInHierarchy());
  EXPECT_FALSE(chiusa->icona->GetGameObject()->ActiveInHierarchy());
  Frames(1);
  Tocca(chiusa->bottone);
  // The refusal is checked on both sides: the router has not begun a change, and the controller
  // has not recorded a pressed menu.
  EXPECT_FALSE(ControllerMenu::Instance()->isCambiandoMenu);
  EXPECT_EQ(controller->menuInizialePremuto, 0);

  // A stand-in screen for the destination: the router opens it when the card is open.
  Templates::Register(ControllerMenu::NomeTemplate(TipoMenu::Race), [](Transform* padre) {
    GameObject* go = GameObject::Create("MENU_RACE", padre);
    go->AddComponent<MenuInterfaccia>();
    return go;
  });
  // Requirement and stars are now both 12, so this also fixes the boundary: equality opens the
  // card.
  dati.stelleNecessarie = 12;  // the same card with enough stars
  auto* aperta = SchedaCaroselloMain::Costruisci(nullptr, 130)->GetComponent<SchedaCaroselloMain>();
  aperta->Inizializza(menu, dati, false, 12);
  EXPECT_FALSE(aperta->gruppoBloccato->ActiveInHierarchy());
  Frames(1);
  Tocca(aperta->bottone);
  EXPECT_EQ(controller->menuInizialePremuto, static_cast<int>(TipoMenu::Race));
  // The pressed menu is recorded by the tap itself, but the active screen is checked only after
  // these further frames, which give the router time to finish the change.
  Frames(2);
  ASSERT_NE(ControllerMenu::Instance()->menuAttivo.Get(), nullptr);
  EXPECT_EQ(ControllerMenu::Instance()->menuAttivo->tipoMenu, TipoMenu::Race);
}

TEST_F(SchedeTest, OnlyTheArcadeCardCarriesTheBadgeOfADailyDiamondWaitingInArcade) {
  // Only the arcade reward is set, so the loop checks both that the Arcade card has its badge and
  // that the other cards have none.
  controller->salvataggio.dailyReward.arcade = StatoDailyReward::DaRitirareDiamante;
  MenuMain* menu = GameObject::Create("Main")->AddComponent<MenuMain>();
  menu->OnCreazione();  // no carousel: only the controller is taken
  for (const DatiSchedaCaroselloMain& d : DatiSchedaCaroselloMain::Carte())
    EXPECT_EQ(menu->ControllaNotifica(d), d.destinazione == TipoMenu::Arcade) << static_cast<int>(d.destinazione);
}

TEST_F(SchedeTest, ATapOnALockedStoryCardStartsNothingAndOnAnOpenOneLoadsItsLevel) {
  controller->CaricaListaLivelli();
  ASSERT_GE(controller->listaLivelli.size(), 2u);
  MenuStory* menu = GameObject::Create("Story")->AddComponent<MenuStory>();
  // Set by hand because OnCreazione is not called on this menu.
  menu->controller = controller;
  ProgressoLivello progresso(2);
  auto* chiusa = SchedaCaroselloStory::Costruisci(nullptr, 130)->GetComponent<SchedaCaroselloStory>();
  // Index 1 is level 2, matching the progress built with number 2. The fourth argument is the
  // lock; the open card below differs in it and in the extra last argument.
  chiusa->Inizializza(menu, controller->listaLivelli[1], progresso, true, 2);
  EXPECT_TRUE(chiusa->lucchetto->ActiveInHierarchy());
  Frames(1);
  Tocca(chiusa->bottone);
  EXPECT_EQ(controller->livelloDaCaricare, nullptr);

  auto* aperta = SchedaCaroselloStory::Costruisci(nullptr, 130)->GetComponent<SchedaCaroselloStory>();
  aperta->Inizializza(menu, controller->listaLivelli[1], progresso, false, 2, true);
  EXPECT_TRUE(aperta->iconaPlay->ActiveInHierarchy());
  Frames(1);
  Tocca(aperta->bottone);
  // Stops the test before the pointer is dereferenced if the tap loaded nothing.
  ASSERT_NE(controller->livelloDaCaricare, nullptr);
  EXPECT_EQ(controller->livelloDaCaricare->nome, "Livelli/Livello_2");
}

TEST_F(SchedeTest, StarsSitCentredOnTheCardAndAPerfectLevelAddsTheDiamond) {
  struct Caso {
    int stelle;
    int mostrate;
    bool diamante;
  };
  // Four is the perfect result: it still lights three stars and adds the diamond, rather than a
  // fourth star.
  for (const Caso& c : {Caso{1, 1, false}, Caso{2, 2, false}, Caso{3, 3, false}, Caso{4, 3, true}}) {
    ProgressoLivello p(1);
    p.stelline = c.stelle;
    auto* s = SchedaCaroselloStory::Costruisci(nullptr, 130)->GetComponent<SchedaCaroselloStory>();
    // Must be read before Inizializza, which may move the stars to centre the row.
    const float x0 = s->stelline[0]->GetTransform()->LocalPosition().x;
    s->Inizializza(nullptr, nullptr, p, false, 1);
    float somma = 0;
    int accese = 0;
    for (GameObject* st : s->stelline)
      if (st->ActiveInHierarchy()) somma += st->GetTransform()->LocalPosition().x, ++accese;
    EXPECT_EQ(accese, c.mostrate) << c.stelle;
    // The mean position of the lit stars must stay at x0: a single star sits on it, and two sit at
    // equal distances on either side.
    EXPECT_NEAR(somma / accese, x0, 1e-3f) << c.stelle;  // the row is centred where the first star was authored
    EXPECT_EQ(s->diamante->ActiveInHierarchy(), c.diamante) << c.stelle;
  }
}

TEST_F(SchedeTest, TwoBackPressesWithinTwoSecondsQuitAndThreeSecondsApartShowTheHintTwice) {
  TemplateShell::Costruisci(controller);
  MenuMain* menu = GameObject::Create("Main")->AddComponent<MenuMain>();
  menu->OnCreazione();
  // The bare menu gets its hint text here, with a single English entry.
  menu->toastEsci.scritta.listaTraduzioni = {Traduzione(SystemLanguage::English)};
  Frames(1);
  menu->PremiTastoBack();
  Frames(1);
  EXPECT_EQ(controller->ToastAttivi(), 1);
  EXPECT_TRUE(menu->isToastEsciAttivo);
  // Past the two-second window, so the flag has dropped and the next press counts as a first one
  // again.
  Frames(180);  // 3 s
  EXPECT_FALSE(menu->isToastEsciAttivo);
  EXPECT_FALSE(Application::IsQuitting());
  menu->PremiTastoBack();  // the hint again
  // Only one second passes, so the hint is still active when the next press comes.
  Frames(60);
  EXPECT_TRUE(menu->isToastEsciAttivo);
  EXPECT_FALSE(Application::IsQuitting());
  menu->PremiTastoBack();  // within 2 s of it: quit
  // No frame runs after the press: the quit must be requested within PremiTastoBack itself.
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
}  // namespace vc
