// Pictures of every menu screen and modal, at 720×1280 and at a 1080×2400
// phone's shape, in English and German (the longest words), saved as
// artifacts/menus/*.png; each is measured: texts whole and inside their boxes,
// controls on the screen and big enough for a thumb.
#include "menus/MenuMain.h"
#include "menus/MenuPostStory.h"
#include "menus/MenuStory.h"
#include "menus/AnteprimaRace.h"
#include "menus/GestoreCarosello.h"
#include "menus/MenuArcade.h"
#include "menus/MenuLeaderboard.h"
#include "menus/MenuPostArcade.h"
#include "menus/MenuPostRace.h"
#include "menus/MenuRace.h"
#include "menus/Modale.h"
#include "render/ui/Text.h"
#include "tests/menus/SchermateFixture.h"

namespace vc {
namespace {

using test::ParametriSchermate;

class SchermateScreenshotTest : public test::SchermateFixture {};

TEST_P(SchermateScreenshotTest, MainMenu) {
  MenuInterfaccia* m = Apri(TipoMenu::Main, 90);
  ASSERT_NE(m, nullptr);
  test::Picture p = Scatta("main");
  EXPECT_GT(PixelDisegnati(p), 1000);
  ControllaImpaginazione(m->GetGameObject(), "main");
  // The exit hint of the back key, a toast over the menu.
  static_cast<MenuMain*>(m)->PremiTastoBack();
  Frames(30);
  Scatta("main-toast-esci");
  EXPECT_EQ(controller->ToastAttivi(), 1);
}

TEST_P(SchermateScreenshotTest, StoryMenu) {
  MenuInterfaccia* m = Apri(TipoMenu::Story, 90);
  ASSERT_NE(m, nullptr);
  auto* story = static_cast<MenuStory*>(m);
  ASSERT_EQ(story->listaSchede.size(), 30u);
  EXPECT_EQ(story->carosello->SchedaAlCentro(), 3);  // level 4, the next to play
  test::Picture p = Scatta("story");
  EXPECT_GT(PixelDisegnati(p), 1000);
  ControllaImpaginazione(m->GetGameObject(), "story");
  // One card to the left: level 3, two stars, in its environment's colours.
  story->carosello->blocco->SetLocalPosition(Vector3(-2 * MenuStory::distanzaSchede, 0, 0));
  Frames(30);
  Scatta("story-livello-3");
  ControllaImpaginazione(m->GetGameObject(), "story, level 3");
}

TEST_P(SchermateScreenshotTest, StoryResult) {
  MenuInterfaccia* m = Apri(TipoMenu::PostStory, 30);
  ASSERT_NE(m, nullptr);
  static_cast<MenuPostStory*>(m)->AccendiStelleProva();  // a perfect result
  Frames(60 * 7);
  test::Picture p = Scatta("poststory");
  EXPECT_GT(PixelDisegnati(p), 1000);
  ControllaImpaginazione(m->GetGameObject(), "post story");
}

TEST_P(SchermateScreenshotTest, ArcadeAndRaceStartScreens) {
  auto* arcade = static_cast<MenuArcade*>(Apri(TipoMenu::Arcade, 60));
  ASSERT_NE(arcade, nullptr);
  EXPECT_EQ(arcade->scrittaPunteggio->GetText(), "250 m");
  EXPECT_GT(PixelDisegnati(Scatta("arcade")), 1000);
  ControllaImpaginazione(arcade->GetGameObject(), "arcade");

  auto* race = static_cast<MenuRace*>(Apri(TipoMenu::Race, 60));
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->scrittaTempo->GetText(), "??:??");  // no race finished today
  ASSERT_NE(race->anteprima, nullptr);
  EXPECT_GT(race->anteprima->PioliInMappa(), 10);
  const float prima = race->anteprima->Posizione();
  Frames(30);
  EXPECT_GT(race->anteprima->Posizione(), prima);  // the camera flies up the day's ladder
  EXPECT_GT(PixelDisegnati(Scatta("race")), 1000);
  ControllaImpaginazione(race->GetGameObject(), "race");
}

TEST_P(SchermateScreenshotTest, OptionsAndLeaderboards) {
  MenuInterfaccia* opzioni = Apri(TipoMenu::Options, 60);
  ASSERT_NE(opzioni, nullptr);
  EXPECT_GT(PixelDisegnati(Scatta("options")), 1000);
  ControllaImpaginazione(opzioni->GetGameObject(), "options");
  auto* classifiche = static_cast<MenuLeaderboard*>(Apri(TipoMenu::Leaderboard, 60));
  ASSERT_NE(classifiche, nullptr);
  EXPECT_EQ(classifiche->container->Children().size(), classifiche->datiLeaderboard.size());
  EXPECT_GT(PixelDisegnati(Scatta("leaderboard")), 1000);
  ControllaImpaginazione(classifiche->GetGameObject(), "leaderboard");
}

TEST_P(SchermateScreenshotTest, ArcadeResultAndItsContinuationOffer) {
  auto* m = static_cast<MenuPostArcade*>(Apri(TipoMenu::PostArcade, 60 * 3));
  ASSERT_NE(m, nullptr);
  m->metri = 150;
  m->scrittaPunteggio->SetText("150 m");
  Frames(2);
  EXPECT_GT(PixelDisegnati(Scatta("postarcade")), 1000);
  ControllaImpaginazione(m->GetGameObject(), "post arcade");
  m->OffriRinascita();
  Frames(40);
  ASSERT_TRUE(m->modaleRewardedAd->GetGameObject()->ActiveInHierarchy());
  EXPECT_NE(m->modaleRewardedAd->scrittaSottotitolo->GetText().find("<b>100</b>"), std::string::npos);
  Scatta("postarcade-rinasci");
  ControllaImpaginazione(m->modaleRewardedAd->GetGameObject(), "continuation offer");
}

TEST_P(SchermateScreenshotTest, RaceResult) {
  auto* m = static_cast<MenuPostRace*>(Apri(TipoMenu::PostRace, 60 * 4));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->scrittaTempo->GetText(), "16:40:00");  // the screen's test time, 100000 hundredths
  EXPECT_EQ(m->scrittaTempoMigliore->GetText(), "??:??");
  EXPECT_GT(PixelDisegnati(Scatta("postrace")), 1000);
  ControllaImpaginazione(m->GetGameObject(), "post race");
}

INSTANTIATE_TEST_SUITE_P(Telefoni, SchermateScreenshotTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::German, "de"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::German, "de"}),
                         test::NomeParametri);

}  // namespace
}  // namespace vc
