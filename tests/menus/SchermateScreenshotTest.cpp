// Pictures of every menu screen and modal, at 720×1280 and at a 1080×2400
// phone's shape, in English and German (the longest words), saved as
// artifacts/menus/*.png; each is measured: texts whole and inside their boxes,
// controls on the screen and big enough for a thumb. Also: the options' list
// under a finger and its files on closing, and toasts over the result screens.
#include "menus/MenuMain.h"
#include "menus/MenuPostStory.h"
#include "menus/MenuStory.h"
#include "menus/AnteprimaRace.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/MenuArcade.h"
#include "menus/MenuOptions.h"
#include "menus/MenuLeaderboard.h"
#include "menus/MenuPostArcade.h"
#include "menus/MenuPostRace.h"
#include "menus/MenuRace.h"
#include "menus/Modale.h"
#include "framework/PoolSystem.h"
#include "menus/Toast.h"
#include "play/ControllerLivello.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "framework/Accessibilita.h"
#include "render/ui/RectMask.h"
#include "render/ui/ScrollRect.h"
#include "render/ui/Slider.h"
#include "render/ui/Text.h"
#include "render/ui/Toggle.h"
#include "shell/SaveManager.h"

#include <cstdlib>
#include <filesystem>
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
  // What a player sees after winning level 4 perfectly: the screen reads the level's controller
  // (switched off: only its results are asked, no climb starts).
  controller->livelloDaCaricare = controller->listaLivelli[3];
  auto* livello = GameObject::Create("ControllerLivello")->AddComponent<ControllerLivello>();
  livello->SetEnabled(false);
  livello->risultatiStory.stelleOttenute = 4;
  livello->risultatiStory.stelleCheAvevaPrimaDiFinireIlLivello = 9;
  auto* m = static_cast<MenuPostStory*>(Apri(TipoMenu::PostStory, 30));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->numeroLivello, 4);
  EXPECT_EQ(m->scrittaLivello->GetText(), "4");
  Frames(60 * 7);
  EXPECT_TRUE(m->presentazioneFinita);
  EXPECT_TRUE(m->pulsantePlay->ActiveInHierarchy());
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
  EXPECT_FALSE(m->scrittaDistacco->GetGameObject()->ActiveInHierarchy());  // no ghost raced
  EXPECT_GT(PixelDisegnati(Scatta("postrace")), 1000);
  ControllaImpaginazione(m->GetGameObject(), "post race");
  // Against the ghost of the day's best: ahead, behind, level.
  struct Caso {
    int centesimi;
    const char* frase;
    const char* quanto;
  };
  for (const Caso& c : {Caso{245, "Testi/Race/DavantiAlFantasma", " 0:02.45"}, Caso{-6130, "Testi/Race/DietroAlFantasma", " 1:01.30"},
                        Caso{0, "Testi/Race/PariAlFantasma", ""}}) {
    m->MostraDistacco(c.centesimi);
    EXPECT_EQ(m->scrittaDistacco->GetText(), KitMenu::Testo(c.frase) + c.quanto);
    EXPECT_TRUE(m->scrittaDistacco->GetGameObject()->ActiveInHierarchy());
    Frames(2);
    ControllaImpaginazione(m->GetGameObject(), std::string("post race, ghost ") + c.frase);
  }
  m->MostraDistacco(-6130);
  Scatta("postrace-fantasma");
}

// The options screen under a finger: its rows scroll, coast and clip; a drag that starts on a
// switch flips nothing; a tap applies at once; closing writes the option files.
class OpzioniTest : public test::SchermateFixture {
 protected:
  static Vector2 Centro(const Component* c) {
    float x0, y0, x1, y1;
    Box(RectTransform::Of(c->GetGameObject()), x0, y0, x1, y1);
    return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
  }
  static void Tocca(const Component* c) {
    const Vector2 p = Centro(c);
    Input::FeedTouchDown(0, p);
    Frames(3);
    Input::FeedTouchUp(0, p);
    Frames(3);
  }
  MenuOptions* ApriOpzioni() {
    auto* m = static_cast<MenuOptions*>(Apri(TipoMenu::Options, 60));
    EXPECT_NE(m, nullptr);
    return m;
  }
};

TEST_P(OpzioniTest, TheRowsScrollCoastAndClipAndADragStartedOnASwitchFlipsNothing) {
  MenuOptions* m = ApriOpzioni();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->lista, nullptr);
  RectTransform* contenuto = m->lista->Content();
  const RectMask* maschera = m->lista->GetGameObject()->GetComponent<RectMask>();
  ASSERT_NE(maschera, nullptr);
  // The window of the list lies inside the panel's face.
  float px0, py0, px1, py1;
  Box(RectTransform::Of(m->lista->GetTransform()->Parent()->GetGameObject()), px0, py0, px1, py1);
  const Vector4 clip = maschera->ScreenClip();
  EXPECT_TRUE(clip.x >= px0 && clip.y >= py0 && clip.z <= px1 && clip.w <= py1);
  // At 9:16 the last row starts below the window: the list has to scroll to show it.
  float x0, y0, x1, y1;
  Box(RectTransform::Of(m->toggleTestoGrande->GetGameObject()), x0, y0, x1, y1);
  ASSERT_LT(y0, clip.y) << "the rows all fit: nothing to scroll";

  // A quick upward flick from the vibration switch: the rows follow, coast on, and the switch stays.
  const bool vibrazione = m->toggleVibrazione->IsOn();
  auto trascina = [](const Component* da, int passi, float passo) {
    Vector2 dito = Centro(da);
    Input::FeedTouchDown(0, dito);
    Frames(2);
    for (int i = 0; i < passi; ++i) {
      dito.y += passo;
      Input::FeedTouchMove(0, dito);
      Frames(1);
    }
    Input::FeedTouchUp(0, dito);
    Frames(1);
  };
  const float y = contenuto->AnchoredPosition().y;
  trascina(m->toggleVibrazione, 4, 12);
  const float rilascio = contenuto->AnchoredPosition().y;
  EXPECT_GT(rilascio, y + 40) << "the rows did not follow the finger";
  Frames(6);
  EXPECT_GT(contenuto->AnchoredPosition().y, rilascio + 5) << "no coasting after the release";
  EXPECT_EQ(m->toggleVibrazione->IsOn(), vibrazione) << "the drag's release flipped the switch";
  trascina(m->toggleVibrazione, 8, 40);  // past the end: the list springs back to it
  Frames(120);
  EXPECT_EQ(m->toggleVibrazione->IsOn(), vibrazione) << "the drag's release flipped the switch";
  Scatta("options-scorse");
  ControllaImpaginazione(m->GetGameObject(), "options, scrolled");
  // Scrolled to its end: the last row is whole inside the window, the first one cut off by it.
  Box(RectTransform::Of(m->toggleTestoGrande->GetGameObject()), x0, y0, x1, y1);
  const Vector4 dopo = maschera->ScreenClip();
  EXPECT_GE(y0, dopo.y - 1);
  Box(RectTransform::Of(m->sliderVolume->GetGameObject()), x0, y0, x1, y1);
  EXPECT_GT(y1, dopo.w) << "the first row should have left the window";

  // A tap (no drag) on a row's switch works inside the list and is applied at once.
  const bool grande = m->toggleTestoGrande->IsOn();
  Tocca(m->toggleTestoGrande);
  EXPECT_NE(m->toggleTestoGrande->IsOn(), grande);
  EXPECT_EQ(Accessibilita::testoGrande, !grande);
  Accessibilita::Reimposta();
}

TEST_P(OpzioniTest, ChangesApplyAtOnceAndClosingWritesTheOptionFiles) {
  char modello[] = "/tmp/vc-opzioni-XXXXXX";
  ASSERT_NE(mkdtemp(modello), nullptr);
  const std::string cartella = modello;
  setenv("VERTICORA_DATA_DIR", cartella.c_str(), 1);
  FileSystem::SetDataPath("");
  SaveManager::ReimpostaPerTest();
  Controller::salvataggioDisattivato = false;
  OpzioniManager* o = OpzioniManager::Instance();
  o->CaricaImpostazioni();  // a first run: no files, the defaults
  o->ApplicaImpostazioni();
  ASSERT_EQ(Application::TargetFrameRate(), 60);
  const std::string salvati = FileSystem::Join(FileSystem::DataPath(), "saveData");
  EXPECT_EQ(FileSystem::DataPath(), cartella);

  MenuOptions* m = ApriOpzioni();
  ASSERT_NE(m, nullptr);
  Tocca(m->toggleBatterySave);
  EXPECT_EQ(Application::TargetFrameRate(), OpzioniGrafiche::fpsRisparmioBatteria) << "not applied at once";
  Tocca(m->toggleMovimentoRidotto);
  EXPECT_TRUE(Accessibilita::movimentoRidotto) << "not applied at once";
  m->sliderVolume->SetValue(0.25f);
  EXPECT_FALSE(std::filesystem::exists(FileSystem::Join(salvati, "OpzioniGrafiche.dat"))) << "written before the close";

  Bottone* indietro = nullptr;
  for (Bottone* b : m->GetGameObject()->GetComponentsInChildren<Bottone>())
    if (b->GetGameObject()->Name() == "Indietro") indietro = b;
  ASSERT_NE(indietro, nullptr);
  Tocca(indietro);
  Frames(60);
  auto leggi = [&](const char* nome) { return FileSystem::ReadText(FileSystem::Join(salvati, nome)).value_or(""); };
  EXPECT_NE(leggi("OpzioniGrafiche.dat").find("\"fpsMassimi\":40"), std::string::npos) << leggi("OpzioniGrafiche.dat");
  EXPECT_NE(leggi("OpzioniAccessibilita.dat").find("\"movimentoRidotto\":true"), std::string::npos);
  EXPECT_NE(leggi("OpzioniAudio.dat").find("\"volume\":0.25"), std::string::npos) << leggi("OpzioniAudio.dat");
  EXPECT_NE(leggi("OpzioniVarie.dat").find("\"vibrazione\":true"), std::string::npos);
  // Read back as the next start reads them.
  o->SetFpsMassimi(60);
  o->SetMovimentoRidotto(false);
  o->CaricaImpostazioni();
  EXPECT_EQ(o->opzioniGrafiche.fpsMassimi, OpzioniGrafiche::fpsRisparmioBatteria);
  EXPECT_TRUE(o->opzioniAccessibilita.movimentoRidotto);
  EXPECT_FLOAT_EQ(o->opzioniAudio.volume, 0.25f);

  Controller::salvataggioDisattivato = true;
  unsetenv("VERTICORA_DATA_DIR");
  FileSystem::SetDataPath("");
  SaveManager::ReimpostaPerTest();
  std::filesystem::remove_all(cartella);
  Accessibilita::Reimposta();
}

INSTANTIATE_TEST_SUITE_P(Telefono, OpzioniTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::German, "de"}),
                         test::NomeParametri);

// A toast over a result screen (an unlock at the top, an achievement's diamond at the bottom)
// leaves every button free to press, on a 9:16 phone and on a tall notched one.
class ToastRisultatiTest : public test::SchermateFixture {};

TEST_P(ToastRisultatiTest, ToastsAtTheTopAndBottomLeaveTheResultScreensButtonsFree) {
  DatiToast dati;
  dati.scritta.listaTraduzioni = {Traduzione(dati.scritta.LinguaInUso())};
  dati.scritta.listaTraduzioni[0].testo = "A new mode is open: a toast long enough to fill its whole pill";
  for (TipoMenu tipo : {TipoMenu::PostStory, TipoMenu::PostArcade, TipoMenu::PostRace}) {
    MenuInterfaccia* m = Apri(tipo, 60 * 6);  // the presentation ends, the bars are in
    ASSERT_NE(m, nullptr);
    for (TipoToast direzione : {TipoToast::Alto, TipoToast::Basso}) {
      SCOPED_TRACE(std::string(ControllerMenu::NomeMenu(tipo)) + (direzione == TipoToast::Alto ? " top" : " bottom"));
      controller->TogliToastAttivi();
      Frames(30);
      controller->Toast(dati, 3.0f, direzione);
      Frames(40);
      ASSERT_EQ(controller->ToastAttivi(), 1);
      const vc::Toast* toast = nullptr;
      for (vc::Toast* t : controller->poolToast->GetGameObject()->GetComponentsInChildren<vc::Toast>())
        if (t->isAttivo) toast = t;
      ASSERT_NE(toast, nullptr);
      float tx0, ty0, tx1, ty1;
      Box(RectTransform::Of(toast->GetGameObject()), tx0, ty0, tx1, ty1);
      EXPECT_TRUE(tx0 >= -1 && ty0 >= -1 && tx1 <= Screen::Width() + 1 && ty1 <= Screen::Height() + 1) << "the toast is off screen";
      int bottoni = 0;
      for (Bottone* b : m->GetGameObject()->GetComponentsInChildren<Bottone>()) {
        if (!b->GetGameObject()->ActiveInHierarchy()) continue;
        float x0, y0, x1, y1;
        Box(RectTransform::Of(b->GetGameObject()), x0, y0, x1, y1);
        if (x1 - x0 >= Screen::Width() - 1 && y1 - y0 >= Screen::Height() - 1) continue;  // a full-screen touch area
        ++bottoni;
        EXPECT_TRUE(x1 <= tx0 || x0 >= tx1 || y1 <= ty0 || y0 >= ty1) << "the toast covers " << b->GetGameObject()->Name();
      }
      EXPECT_GE(bottoni, 3);  // home, shop and the bottom bar's
      if (tipo == TipoMenu::PostStory) Scatta(direzione == TipoToast::Alto ? "poststory-toast-alto" : "poststory-toast-basso");
    }
    controller->TogliToastAttivi();
  }
}

INSTANTIATE_TEST_SUITE_P(Telefoni, ToastRisultatiTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::German, "de"}),
                         test::NomeParametri);

INSTANTIATE_TEST_SUITE_P(Telefoni, SchermateScreenshotTest,
                         ::testing::Values(ParametriSchermate{test::kTelefono720, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefono720, SystemLanguage::German, "de"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::English, "en"},
                                           ParametriSchermate{test::kTelefonoAlto, SystemLanguage::German, "de"}),
                         test::NomeParametri);

}  // namespace
}  // namespace vc
