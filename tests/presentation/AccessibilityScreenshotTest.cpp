// What the accessibility and challenge features look like in a real 720×1280
// window: the options screen's accessibility rows in English and Italian
// (every label inside its row, the switches showing their values and turning
// on a tap), a race against the ghost of a faster run (the ghost's palms drawn
// ahead of the climber's hands, the gap shown at the finish) and a climb in
// the colour-blind rung mode with larger HUD text. Saved as
// artifacts/presentation/accessibility-*.png.
#include "core/GiornoDellaSettimana.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlatformServices.h"
#include "engine/SceneManager.h"
#include "framework/Accessibilita.h"
#include "framework/Bottone.h"
#include "framework/Tocco.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "menus/KitMenu.h"
#include "menus/RigheAccessibilita.h"
#include "play/ControllerFantasma.h"
#include "play/ControllerLivello.h"
#include "play/RegistrazioneFantasma.h"
#include "presentation/Interfaccia.h"
#include "render/Camera.h"
#include "render/ui/Canvas.h"
#include "render/ui/EventSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/ScenaGioco.h"
#include "shell/Controller.h"
#include "shell/OpzioniManager.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vc {
namespace {

class AccessibilityScreenshotTest : public test::ScreenshotFixture {
 protected:
  void TearDown() override {
    Accessibilita::Reimposta();
    ScenaGioco::SetLivello(nullptr);
    ScenaGioco::SetModalita(Modalita::Story);
    Controller::salvataggioDisattivato = false;
    Application::SetServices(std::make_unique<PlatformServices>());
    test::ScreenshotFixture::TearDown();
  }

  static void Lingua(SystemLanguage lingua) {
    auto servizi = std::make_unique<PlatformServices>();
    servizi->language = lingua;
    Application::SetServices(std::move(servizi));
  }

  // The pixel colour at a UI object's centre.
  static Color Centro(const test::Picture& p, GameObject* go) {
    Vector3 c[4];
    RectTransform::Of(go)->GetWorldCorners(c);
    return p.At(static_cast<int>((c[0].x + c[2].x) * 0.5f), static_cast<int>((c[0].y + c[2].y) * 0.5f));
  }
  static float Distanza(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
};

TEST_F(AccessibilityScreenshotTest, TheOptionsRowsReadInTwoLanguagesAndTheirSwitchesTurnOnATap) {
  for (auto [lingua, codice] : {std::pair{SystemLanguage::English, "en"}, std::pair{SystemLanguage::Italian, "it"}}) {
    SCOPED_TRACE(codice);
    NewScene();
    Lingua(lingua);
    Controller::salvataggioDisattivato = true;
    GameObject::Create("OpzioniManager")->AddComponent<OpzioniManager>();
    OpzioniManager::Instance()->AssicuraCaricate();
    OpzioniManager::Instance()->SetPioliDaltonici(true);  // one row on, the others off
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::Rgb(54, 92, 196));
    GameObject* radice = GameObject::Create("Opzioni");
    auto* canvas = radice->AddComponent<Canvas>();
    canvas->SetReferenceResolution(Vector2(KitMenu::kLarghezza, KitMenu::kAltezza));
    canvas->SetMatchWidthOrHeight(0.0f);
    RectTransform* pannello = KitMenu::Pannello("Pannello", radice->GetTransform(), {0.5f, 0.5f}, {0, 0}, {1000, 900},
                                                KitMenu::Opzioni());
    const float altezza = RigheAccessibilita::Costruisci(pannello->GetTransform(), 110.0f);
    EXPECT_EQ(altezza, RigheAccessibilita::altezzaRiga * RigheAccessibilita::numeroRighe);
    const test::Picture prima = Shoot(20);
    EXPECT_TRUE(Save(std::string("accessibility-options-") + codice + ".png", prima));

    std::vector<GameObject*> interruttori, etichette;
    for (Transform* riga : pannello->GetTransform()->Children()) {
      if (riga->GetGameObject()->Name() != "RigaAccessibilita") continue;
      for (Transform* f : riga->Children()) {
        if (f->GetGameObject()->Name() == "Interruttore") interruttori.push_back(f->GetGameObject());
        if (f->GetGameObject()->Name() == "Etichetta") etichette.push_back(f->GetGameObject());
      }
    }
    ASSERT_EQ(interruttori.size(), 4u);
    ASSERT_EQ(etichette.size(), 4u);
    for (GameObject* e : etichette) {
      const Text* t = e->GetComponent<Text>();
      EXPECT_FALSE(t->GetText().empty());
      EXPECT_FALSE(t->GetText().starts_with("Testi/"));  // a real translation, not the resource path
    }
    // The colour-blind row's switch is on (the options' colour), reduced motion's is off.
    const int acceso = static_cast<int>(RigheAccessibilita::Riga::PioliDaltonici);
    const int spento = static_cast<int>(RigheAccessibilita::Riga::MovimentoRidotto);
    auto binario = [&](int i) { return interruttori[static_cast<size_t>(i)]->GetTransform()->Children()[0]->GetGameObject(); };
    const Color on = Centro(prima, binario(acceso)), off = Centro(prima, binario(spento));
    EXPECT_GT(Distanza(on, off), 0.3f);

    // A tap on reduced motion's switch turns it on, applied at once.
    interruttori[static_cast<size_t>(spento)]->GetComponent<Bottone>()->callback.onTap.Invoke();
    EXPECT_TRUE(OpzioniManager::Instance()->opzioniAccessibilita.movimentoRidotto);
    EXPECT_TRUE(Accessibilita::movimentoRidotto);
    const test::Picture dopo = Shoot(2);
    EXPECT_LT(Distanza(Centro(dopo, binario(spento)), on), 0.1f);
    Accessibilita::Reimposta();
  }
}

// A race against a ghost three rungs ahead: its palms are drawn where the
// samples put them, and the gap shows at the finish.
TEST_F(AccessibilityScreenshotTest, ARaceAgainstTheGhostOfAFasterRun) {
  Controller::salvataggioDisattivato = true;
  Controller* gioco = Controller::Instance();
  gioco->salvataggio = SalvataggioVerticora{};
  gioco->salvataggio.isVergine = false;
  gioco->modalita = Modalita::Race;
  std::vector<CampioneFantasma> campioni;
  for (int k = 0; k < 60; ++k) {
    const float salita = 30.0f + 20.0f * static_cast<float>(k) / 2.0f;
    campioni.push_back({{-5.0f, salita + (k % 2 ? 10.0f : 0.0f)}, {20.0f, salita + (k % 2 ? 0.0f : 10.0f)}, 0, 0});
  }
  FantasmaRace& f = gioco->salvataggio.fantasmiRace[static_cast<size_t>(Oggi())];
  f.tempo = 500;
  f.passoCentesimi = 20;
  f.campioni = RegistrazioneFantasma::Codifica(campioni);

  ScenaGioco::Registra();
  ScenaGioco::SetModalita(Modalita::Race);
  auto livello = std::make_shared<Livello>(std::vector<DatiPiolo>(24, DatiPiolo(TipoPiolo::Normale)));
  livello->nome = "Livelli/Prova";
  gioco->livelloDaCaricare = livello;
  ScenaGioco::SetLivello(livello);
  ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
  Shoot(75);  // the race overlay lets touches through after a second
  auto* giocatore = GameObject::FindObjectOfType<Giocatore>();
  auto* fantasma = GameObject::FindObjectOfType<ControllerFantasma>();
  auto* controller = GameObject::FindObjectOfType<ControllerLivello>();
  ASSERT_TRUE(giocatore && fantasma && controller);
  ASSERT_EQ(fantasma->Fantasma().size(), campioni.size());
  Tocco t;
  t.posizioneScreen = Vector3(0.5f, 0.5f, 0);
  for (int i = 0; i < 3; ++i) {
    giocatore->OnTap(t);
    Shoot(20);
  }
  ASSERT_TRUE(controller->isPartito);
  const test::Picture gara = Shoot(1);
  EXPECT_TRUE(Save("accessibility-ghost-race.png", gara));
  // The ghost's right palm is drawn where the replay puts it, ahead of the climber's right hand.
  const Vector3 palmo = fantasma->manoFantasmaDestra->Position();
  EXPECT_GT(palmo.y, giocatore->PosizioneManoDestra().y);
  const CampioneFantasma atteso = RegistrazioneFantasma::A(fantasma->Fantasma(), 20, controller->timerTempo);
  EXPECT_NEAR(palmo.y, atteso.destra.y, 0.5f);

  for (int i = 0; i < 20 && !giocatore->vinto; ++i) {
    giocatore->OnTap(t);
    Shoot(20);
  }
  ASSERT_TRUE(giocatore->vinto);
  Shoot(60);
  ASSERT_TRUE(fantasma->DistaccoCentesimi());
  EXPECT_TRUE(fantasma->scrittaDistacco->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(Save("accessibility-ghost-finish.png", Shoot(1)));
}

// A climb of hazards in the colour-blind rung mode with larger HUD text.
TEST_F(AccessibilityScreenshotTest, AClimbInTheColourBlindModeWithLargerText) {
  Accessibilita::pioliDaltonici = true;
  Accessibilita::testoGrande = true;
  ScenaGioco::Registra();
  std::vector<DatiPiolo> mappa(30, DatiPiolo(TipoPiolo::Normale));
  const TipoPiolo pericoli[] = {TipoPiolo::Elettrico, TipoPiolo::Incandescente, TipoPiolo::Spinato,
                                TipoPiolo::Spezzato, TipoPiolo::Mobile, TipoPiolo::Ghiacciato};
  for (size_t i = 0; i < std::size(pericoli); ++i) mappa[3 + 2 * i].tipo = pericoli[i];
  mappa[4].movimento = DatiPiolo::MovimentoMobile::CentraleSimmetrico;
  ScenaGioco::SetLivello(std::make_shared<Livello>(std::move(mappa)));
  ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
  const test::Picture p = Shoot(40);
  EXPECT_TRUE(Save("accessibility-colour-blind-climb.png", p));
  auto* controller = GameObject::FindObjectOfType<ControllerLivello>();
  ASSERT_NE(controller, nullptr);
  // The information line is drawn 1.3 times larger.
  std::function<GameObject*(Transform*)> cerca = [&](Transform* t) -> GameObject* {
    if (t->GetGameObject()->Name() == "GruppoInfo") return t->GetGameObject();
    for (Transform* f : t->Children())
      if (GameObject* g = cerca(f)) return g;
    return nullptr;
  };
  ASSERT_TRUE(controller->interfaccia.Get());
  GameObject* info = cerca(controller->interfaccia.Get()->GetTransform());
  ASSERT_NE(info, nullptr);
  EXPECT_FLOAT_EQ(info->GetTransform()->LocalScale().x, Accessibilita::scalaTestoGrande);
}

}  // namespace
}  // namespace vc
