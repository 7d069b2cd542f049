// Pictures of every menu screen and modal, at 720×1280 and at a 1080×2400
// phone's shape, in English and German (the longest words), saved as
// artifacts/menus/*.png; each is measured: texts whole and inside their boxes,
// controls on the screen and big enough for a thumb.
#include "menus/MenuMain.h"
#include "menus/MenuPostStory.h"
#include "menus/MenuStory.h"
#include "menus/GestoreCarosello.h"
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

INSTANTIATE_TEST_SUITE_P(Telefoni, SchermateScreenshotTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::German, "de"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::German, "de"}),
                         test::NomeParametri);

}  // namespace
}  // namespace vc
