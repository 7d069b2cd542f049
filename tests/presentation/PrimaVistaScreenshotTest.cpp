// Pictures of the cards a phone player meets: the real level 2 from a new
// save, where the first hot rung comes up with its card (ring round the
// rung, the kind's tile and glyph, its name and advice) in English and
// Italian at 720×1280; and the "turn your phone" card over play at 1280×720
// on a touch device, also in two languages. They are measured, not only
// saved: the ring sits on the hot rung, the card stays on screen clear of the
// ring and the hands, the tile shows the kind's colour, the turn card covers
// the screen. Saved as artifacts/presentation/gioco-piolo-nuovo-*.png and
// gioco-gira-telefono-*.png.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Time.h"
#include "engine/SceneManager.h"
#include "framework/Tocco.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "play/PrimaVistaPioli.h"
#include "play/Tutorial.h"
#include "presentation/AvvisoOrientamento.h"
#include "presentation/IconePioli.h"
#include "presentation/PausaPartita.h"
#include "presentation/Risorse.h"
#include "presentation/SuggerimentoPiolo.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "scenes/ScenaGioco.h"
#include "scenes/TemplateOrientamento.h"
#include "shell/Controller.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vc {
namespace {

struct Box {
  float x0, y0, x1, y1;  // pixels from the bottom-left
};

Box BoxDi(GameObject* go) {
  Canvas::UpdateAllLayouts();
  Vector3 c[4];
  RectTransform::Of(go)->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

bool Sovrapposti(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

float Distanza(const Color& a, const Color& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

void Lingua(SystemLanguage lingua, bool touch = false) {
  struct Servizi : PlatformServices {
    bool touch = false;
    bool IsMobile() const override { return touch; }
  };
  auto servizi = std::make_unique<Servizi>();
  servizi->language = lingua;
  servizi->touch = touch;
  Application::SetServices(std::move(servizi));
}

// A new player's game controller playing the real story level `numero`.
Controller* NuovoGiocatore(int numero) {
  Controller::salvataggioDisattivato = true;
  Controller* gioco = Controller::Instance();
  gioco->salvataggio = SalvataggioVerticora{};
  gioco->modalita = Modalita::Story;
  gioco->CaricaListaLivelli();
  gioco->salvataggio.Normalizza(static_cast<int>(gioco->listaLivelli.size()), {});
  auto livello = gioco->listaLivelli.at(static_cast<size_t>(numero - 1));
  gioco->livelloDaCaricare = livello;
  ScenaGioco::SetModalita(Modalita::Story);
  ScenaGioco::SetLivello(livello);
  return gioco;
}

class PrimaVistaScreenshotTest : public test::ScreenshotFixture {
 protected:
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    Controller::salvataggioDisattivato = false;
    Application::SetServices(std::make_unique<PlatformServices>());
    test::ScreenshotFixture::TearDown();
  }
};

TEST_F(PrimaVistaScreenshotTest, TheFirstHotRungComesUpWithItsCardInTwoLanguages) {
  for (auto [lingua, codice] : {std::pair{SystemLanguage::English, "en"}, std::pair{SystemLanguage::Italian, "it"}}) {
    SCOPED_TRACE(codice);
    NewScene();
    Lingua(lingua);
    NuovoGiocatore(2);
    ScenaGioco::Registra();
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Shoot(30);
    auto* giocatore = GameObject::FindObjectOfType<Giocatore>();
    auto* livello = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_TRUE(giocatore && livello && livello->tutorialPiolo.Get());
    Tocco t;
    t.posizioneScreen = Vector3(0.5f, 0.5f, 0);
    for (int i = 0; i < 40 && !livello->isTutorialAttivo; ++i) {
      giocatore->OnTap(t);
      Shoot(12);
    }
    ASSERT_TRUE(livello->isTutorialAttivo);
    Tutorial* carta = livello->tutorialPiolo.Get();
    ASSERT_EQ(livello->tutorialAperto.Get(), carta);
    const test::Picture p = Shoot(70);  // the card has come in (real time; the game is frozen)
    EXPECT_TRUE(Save(std::string("gioco-piolo-nuovo-") + codice + ".png", p));

    auto* aspetto = carta->GetComponent<SuggerimentoPiolo>();
    ASSERT_TRUE(aspetto);
    EXPECT_EQ(aspetto->tipo, TipoPiolo::Incandescente);
    // The ring is round the hot rung where the camera shows it.
    const Vector3 rung = Camera::Main()->WorldToScreenPoint(aspetto->puntoMondo);
    const Box anello = BoxDi(aspetto->anello->GetGameObject());
    EXPECT_LT(anello.x0, rung.x);
    EXPECT_GT(anello.x1, rung.x);
    EXPECT_LT(anello.y0, rung.y);
    EXPECT_GT(anello.y1, rung.y);
    // The card is on screen, clear of the ring and of the hands.
    const Box scheda = BoxDi(aspetto->scheda->GetGameObject());
    EXPECT_GE(scheda.x0, 0.0f);
    EXPECT_LE(scheda.x1, static_cast<float>(kW));
    EXPECT_GE(scheda.y0, 0.0f);
    EXPECT_LE(scheda.y1, static_cast<float>(kH));
    EXPECT_FALSE(Sovrapposti(scheda, anello));
    for (Mano* mano : {giocatore->manoSinistra, giocatore->manoDestra}) {
      const Vector3 m = Camera::Main()->WorldToScreenPoint(mano->GetTransform()->Position());
      EXPECT_FALSE(m.y > scheda.y0 && m.y < scheda.y1) << "a hand under the card at " << m.y;
    }
    // The tile wears the hot rung's colour; the glyph on it is white.
    const Box piastra = BoxDi(aspetto->piastra->GetGameObject());
    const Color bordoPiastra = p.At(static_cast<int>(piastra.x0 + 6), static_cast<int>(piastra.y0 + (piastra.y1 - piastra.y0) * 0.5f));
    EXPECT_LT(Distanza(bordoPiastra, IconePioli::Colore(TipoPiolo::Incandescente)), 0.2f);
    int bianchi = 0;
    for (int y = static_cast<int>(piastra.y0); y < static_cast<int>(piastra.y1); ++y)
      for (int x = static_cast<int>(piastra.x0); x < static_cast<int>(piastra.x1); ++x) bianchi += p.At(x, y).r > 0.95f && p.At(x, y).b > 0.95f;
    EXPECT_GT(bianchi, 400);

    // A touch anywhere closes it, through the real input path, and is no climb.
    const float sinistra = giocatore->manoSinistra->GetTransform()->Position().y;
    Input::FeedTouchDown(0, Vector2(kW * 0.5f, kH * 0.15f));
    Shoot(3);
    Input::FeedTouchUp(0, Vector2(kW * 0.5f, kH * 0.15f));
    Shoot(30);
    EXPECT_FALSE(livello->isTutorialAttivo);
    EXPECT_EQ(giocatore->manoSinistra->GetTransform()->Position().y, sinistra);
    EXPECT_TRUE(Controller::Instance()->salvataggio.IsPioloVisto(TipoPiolo::Incandescente));
  }
}

// Every kind's tile side by side, as the cards show them: each glyph reads white on its tile, and no two
// tiles share a colour.
TEST_F(PrimaVistaScreenshotTest, EveryKindsTileShowsItsGlyph) {
  Lingua(SystemLanguage::English);
  GameObject* radice = GameObject::Create("Tavola");
  auto* tela = radice->AddComponent<Canvas>();
  tela->SetReferenceResolution(Vector2(720, 1280));
  GameObject::Create("Fondo", radice->GetTransform())->AddComponent<Image>()->SetColor(Color::Rgb(252, 248, 238));
  RectTransform::Of(GameObject::Find("Fondo"))->Stretch();
  std::vector<std::pair<TipoPiolo, Image*>> piastre;
  int n = 0;
  for (int k = 0; k <= static_cast<int>(TipoPiolo::Spinato); ++k) {
    const auto tipo = static_cast<TipoPiolo>(k);
    if (!PrimaVistaPioli::HaScheda(tipo)) continue;
    const Vector2 pos(130.0f + 230.0f * static_cast<float>(n % 3), 1160.0f - 240.0f * static_cast<float>(n / 3));
    ++n;
    RectTransform* rt = RectTransform::Create("Piastra", radice->GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {190, 190}, pos);
    Image* piastra = rt->GetGameObject()->AddComponent<Image>();
    piastra->SetColor(IconePioli::Colore(tipo));
    piastra->SetCornerRadius(38);
    RectTransform* ri = RectTransform::Create("Icona", rt->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {0, 0});
    Image* icona = ri->GetGameObject()->AddComponent<Image>();
    icona->SetSprite(IconePioli::Immagine(tipo));
    icona->SetPreserveAspect(true);
    piastre.emplace_back(tipo, piastra);
  }
  const test::Picture p = Shoot(2);
  EXPECT_TRUE(Save("gioco-piastre-pioli.png", p));
  for (auto [tipo, piastra] : piastre) {
    SCOPED_TRACE(NomeTipoPiolo(tipo));
    const Box b = BoxDi(piastra->GetGameObject());
    int bianchi = 0, colore = 0;
    for (int y = static_cast<int>(b.y0) + 4; y < static_cast<int>(b.y1) - 4; ++y)
      for (int x = static_cast<int>(b.x0) + 4; x < static_cast<int>(b.x1) - 4; ++x) {
        const Color c = p.At(x, y);
        bianchi += std::min({c.r, c.g, c.b}) > 0.92f;
        colore += Distanza(c, IconePioli::Colore(tipo)) < 0.1f;
      }
    const int area = static_cast<int>((b.x1 - b.x0 - 8) * (b.y1 - b.y0 - 8));
    EXPECT_GT(bianchi, area / 12) << "too little glyph";
    EXPECT_GT(colore, area / 3) << "too little tile";
  }
  for (size_t i = 0; i < piastre.size(); ++i)
    for (size_t j = i + 1; j < piastre.size(); ++j)
      EXPECT_GT(Distanza(IconePioli::Colore(piastre[i].first), IconePioli::Colore(piastre[j].first)), 0.2f)
          << NomeTipoPiolo(piastre[i].first) << " and " << NomeTipoPiolo(piastre[j].first);
}

// A landscape window of its own: the phone on its side.
class GiraTelefonoScreenshotTest : public ::testing::Test {
 protected:
  static constexpr int kW = 1280, kH = 720;
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    VC_OPEN_TEST_WINDOW(window_, kW, kH)
    open_ = true;
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    Controller::salvataggioDisattivato = false;
    Application::SetServices(std::make_unique<PlatformServices>());
    Engine::ResetForTests();
    if (open_) window_.Close();
    open_ = false;
    Debug::SetConsoleEnabled(true);
  }
  static test::Picture Shoot(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Frame(1.0 / 60.0);
    return test::Picture::Read();
  }

 private:
  test::TestWindow window_;
  bool open_ = false;
};

// Held on its side, a touch device gets the turn card over the pause card, which it holds: neither
// the resume button nor the back key starts the climb again until the phone is upright, and then
// the pause card stays for the player to resume. A desktop window of the same shape plays on.
TEST_F(GiraTelefonoScreenshotTest, APhoneOnItsSideGetsTheTurnCardOverAPausedClimb) {
  for (auto [lingua, codice] : {std::pair{SystemLanguage::English, "en"}, std::pair{SystemLanguage::German, "de"}}) {
    SCOPED_TRACE(codice);
    Engine::ResetForTests();
    Renderer::InstallRenderHook();
    Lingua(lingua, true);
    NuovoGiocatore(2);
    ScenaGioco::Registra();
    Screen::SetSize(kH, kW);  // upright first
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    AvvisoOrientamento* avviso = TemplateOrientamento::Costruisci(nullptr);  // the game controller keeps it
    Shoot(30);
    auto* pausa = GameObject::FindObjectOfType<PausaPartita>();
    ASSERT_TRUE(pausa);
    EXPECT_FALSE(avviso->isMostrato);
    EXPECT_FALSE(pausa->isAperta);

    Screen::SetSize(kW, kH);
    const test::Picture p = Shoot(20);
    EXPECT_TRUE(p.Save("presentation", std::string("gioco-gira-telefono-") + codice + ".png"));
    EXPECT_TRUE(avviso->isMostrato);
    EXPECT_TRUE(pausa->isAperta);
    EXPECT_TRUE(pausa->IsTrattenuta());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The card covers the whole screen in its night blue, the text and the phone drawn on it.
    int notte = 0, chiari = 0;
    for (int y = 0; y < kH; y += 4)
      for (int x = 0; x < kW; x += 4) {
        const Color c = p.At(x, y);
        notte += Distanza(c, Color(0.07f, 0.09f, 0.24f, 1.0f)) < 0.15f;
        chiari += std::min({c.r, c.g, c.b}) > 0.9f;
      }
    const int campioni = (kW / 4) * (kH / 4);
    EXPECT_GT(notte, campioni * 7 / 10);
    EXPECT_GT(chiari, campioni / 100);
    pausa->Riprendi();
    Input::FeedKey(KeyCode::Escape, true);
    Shoot(1);
    Input::FeedKey(KeyCode::Escape, false);
    Shoot(1);
    EXPECT_TRUE(pausa->isAperta);
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    Screen::SetSize(kH, kW);
    Shoot(5);
    EXPECT_FALSE(avviso->isMostrato);
    EXPECT_FALSE(avviso->carta->ActiveSelf());
    EXPECT_TRUE(pausa->isAperta);
    EXPECT_FALSE(pausa->IsTrattenuta());
    pausa->Riprendi();
    EXPECT_FALSE(pausa->isAperta);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // The same shape on a desktop window: no card, the game plays.
    Lingua(lingua, false);
    Screen::SetSize(kW, kH);
    Shoot(5);
    EXPECT_FALSE(avviso->isMostrato);
    EXPECT_FALSE(pausa->isAperta);
  }
}

}  // namespace
}  // namespace vc
