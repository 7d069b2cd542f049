// The assembled "Gioco" scene in a real 720×1280 window, played with taps:
// the combo counter must show its number (a drawn number where the hidden
// group shows none, and a three-digit number far wider than a one-digit one),
// a level's tutorial event puts its card on screen, a plain level is won by
// tapping, a frame of a 400-rung ladder and the busiest moment of the shipped
// levels (the bot's climb of the level the draw-call sweep found worst) stay
// within 40 draw calls, and
// the moments a player sees (start, tutorial card, climb, idle home button,
// combo, death, victory and the result card) are saved as
// artifacts/presentation/gioco-*.png.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/Tocco.h"
#include "framework/Transizione.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"
#include "play/Tutorial.h"
#include "presentation/Interfaccia.h"
#include "presentation/PausaPartita.h"
#include "render/Renderer.h"
#include "render/ui/Canvas.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/ScenaGioco.h"
#include "tests/support/ScreenshotFixture.h"
#include "tools/content/PartitaBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace vc {
namespace {

struct Riquadro {
  int x0, y0, x1, y1;  // pixels from the bottom-left, end excluded
};

class GiocoScreenshotTest : public test::ScreenshotFixture {
 protected:
  void SetUp() override {
    test::ScreenshotFixture::SetUp();
    if (IsSkipped()) return;
    ScenaGioco::Registra();
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    test::ScreenshotFixture::TearDown();
  }

  void Gioca(int lunghezza, std::vector<EventoLivello> eventiPiolo = {}) {
    auto l = std::make_shared<Livello>(std::vector<DatiPiolo>(lunghezza, DatiPiolo(TipoPiolo::Normale)));
    l->eventiPiolo = std::move(eventiPiolo);
    Gioca(std::move(l));
  }
  void Gioca(std::shared_ptr<Livello> l) {
    ScenaGioco::SetLivello(std::move(l));
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Shoot(30);
    giocatore = GameObject::FindObjectOfType<Giocatore>();
    livello = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_TRUE(giocatore && livello && livello->interfaccia.Get());
    hud = livello->interfaccia.Get();
  }
  void Tap(double attesa = 0.3) {
    Tocco t;
    t.posizioneScreen = Vector3(0.5f, 0.5f, 0);
    giocatore->OnTap(t);
    Shoot(static_cast<int>(attesa * 60));
  }
  // The current moment drawn once more without advancing any clock.
  static test::Picture Ridisegna() {
    Engine::Frame(0.0);
    return test::Picture::Read();
  }
  // The number's box on screen.
  Riquadro BoxNumero() const {
    Canvas::UpdateAllLayouts();
    Vector3 c[4];
    RectTransform::Of(hud->scrittaCombo->GetGameObject())->GetWorldCorners(c);
    return {std::max(0, static_cast<int>(c[0].x)), std::max(0, static_cast<int>(c[0].y)),
            std::min(kW, static_cast<int>(c[2].x)), std::min(kH, static_cast<int>(c[2].y))};
  }
  // Columns of the box holding at least three pixels that differ from the reference.
  static int LarghezzaDisegno(const test::Picture& f, const test::Picture& riferimento, const Riquadro& r) {
    int primo = -1, ultimo = -1;
    for (int x = r.x0; x < r.x1; ++x) {
      int diversi = 0;
      for (int y = r.y0; y < r.y1; ++y) {
        const Color a = f.At(x, y), b = riferimento.At(x, y);
        diversi += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
      }
      if (diversi >= 3) {
        if (primo < 0) primo = x;
        ultimo = x;
      }
    }
    return primo < 0 ? 0 : ultimo - primo + 1;
  }
  // Pixels of the box within a few levels of `colore`.
  static int DelColore(const test::Picture& f, const Riquadro& r, const Color& colore) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        const Color c = f.At(x, y);
        n += std::abs(c.r - colore.r) + std::abs(c.g - colore.g) + std::abs(c.b - colore.b) < 0.06f;
      }
    return n;
  }
  static int Bianchi(const test::Picture& f, const Riquadro& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        const Color c = f.At(x, y);
        n += std::min({c.r, c.g, c.b}) > 0.92f;
      }
    return n;
  }

  Giocatore* giocatore = nullptr;
  ControllerLivello* livello = nullptr;
  Interfaccia* hud = nullptr;
};

TEST_F(GiocoScreenshotTest, TheComboCounterShowsItsNumber) {
  ASSERT_NO_FATAL_FAILURE(Gioca(40));
  EXPECT_TRUE(Save("gioco-inizio.png", Shoot()));
  for (int i = 0; i < 6; ++i) Tap(0.25);
  ASSERT_GE(giocatore->combo, 3);
  ASSERT_TRUE(hud->gruppoCombo->GetGameObject()->ActiveSelf());
  giocatore->timerComboBloccato = true;  // the combo stays up while the pictures are taken
  Shoot(40);                            // the last step's punch and its sparks are over
  const test::Picture combo = Shoot();
  EXPECT_TRUE(Save("gioco-combo.png", combo));
  EXPECT_EQ(hud->scrittaCombo->GetText(), std::to_string(giocatore->combo));

  const Riquadro box = BoxNumero();
  ASSERT_GT(box.x1 - box.x0, 100);
  ASSERT_GT(box.y1 - box.y0, 60);
  // The same moment drawn again with other numbers and without the group: only the HUD differs
  // (the shaking camera, the drifting scenery and the sparks stand still while no time passes).
  const test::Picture numero = Ridisegna();
  hud->ScriviCombo(1);
  const test::Picture uno = Ridisegna();
  hud->ScriviCombo(888);
  const test::Picture tre = Ridisegna();
  EXPECT_TRUE(Save("gioco-combo-888.png", tre));
  hud->gruppoCombo->GetGameObject()->SetActive(false);
  const test::Picture vuoto = Ridisegna();

  // The number is white: the box holds many white pixels with the group up, far fewer without it.
  EXPECT_GT(Bianchi(numero, box), 3 * Bianchi(vuoto, box) + 400);
  const int largoUno = LarghezzaDisegno(uno, vuoto, box), largoTre = LarghezzaDisegno(tre, vuoto, box);
  EXPECT_GT(largoUno, 15);
  EXPECT_GT(largoTre, 2 * largoUno);
}

TEST_F(GiocoScreenshotTest, TheMomentsOfARunAsAPlayerSeesThem) {
  // The tutorial card comes from the level itself: an event on its third rung.
  ASSERT_NO_FATAL_FAILURE(Gioca(12, {EventoLivello{3, "TutorialTapToClimb"}}));
  const Riquadro scheda{180, 760, 540, 1000};  // the middle of the card, in the upper half of the screen
  const Color carta(0.99f, 0.97f, 0.93f, 1.0f);
  const test::Picture prima = Shoot();
  EXPECT_TRUE(Save("gioco-inizio.png", prima));
  Tap(0.4);
  EXPECT_FALSE(livello->isTutorialAttivo);
  Tap(0.4);  // the hands' midpoint reaches the third rung
  ASSERT_TRUE(livello->isTutorialAttivo);
  Tutorial* card = livello->tutorial.Get();
  ASSERT_TRUE(card && card->GetGameObject()->ActiveInHierarchy());
  Shoot(40);
  const test::Picture tutorial = Shoot();
  EXPECT_TRUE(Save("gioco-tutorial.png", tutorial));
  const int area = (scheda.x1 - scheda.x0) * (scheda.y1 - scheda.y0);
  EXPECT_LT(DelColore(prima, scheda, carta), area / 50);  // sky and ladder: no card paper
  EXPECT_GT(DelColore(tutorial, scheda, carta), area / 3);  // the card's paper fills the middle
  Shoot(30);  // past the second a card stays up whatever the player does
  Tap(0.6);    // the card asks for a tap: it closes and the climb goes on
  EXPECT_FALSE(livello->isTutorialAttivo);
  for (int i = 0; i < 2; ++i) Tap(0.4);
  EXPECT_TRUE(Save("gioco-salita.png", Shoot()));
  Shoot(200);  // idle: the home button comes in
  EXPECT_TRUE(hud->gruppoInAlto->ActiveSelf());
  EXPECT_TRUE(Save("gioco-home.png", Shoot()));

  // Plain taps win a plain level: the hand that grips the top rung wins, and a second later the level.
  for (int i = 0; i < 16 && !giocatore->vinto; ++i) Tap(0.4);
  ASSERT_TRUE(giocatore->vinto);
  EXPECT_FALSE(giocatore->isMorto);
  Shoot(70);
  EXPECT_TRUE(livello->vinto);
  EXPECT_FALSE(hud->gruppoInAlto->ActiveSelf());  // the victory hides the top group
  EXPECT_TRUE(Save("gioco-vittoria.png", Shoot(30)));
  Shoot(150);
  EXPECT_TRUE(hud->bloccoPostGioco->ActiveSelf());
  EXPECT_FALSE(hud->bloccoGioco->ActiveSelf());
  EXPECT_TRUE(Save("gioco-risultato.png", Shoot()));

  ASSERT_NO_FATAL_FAILURE(Gioca(30));
  for (int i = 0; i < 3; ++i) Tap(0.4);
  giocatore->Muori(TipoMorte::Caduta);
  Shoot(50);
  EXPECT_TRUE(hud->faderMorte->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Save("gioco-morte.png", Shoot()));
}

  // A rect's box on screen.
Riquadro BoxDi(RectTransform* rt) {
  Canvas::UpdateAllLayouts();
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {std::max(0, static_cast<int>(c[0].x)), std::max(0, static_cast<int>(c[0].y)),
          std::min(720, static_cast<int>(c[2].x)),  // the fixture's window
          std::min(1280, static_cast<int>(c[2].y))};
}

// A hand burnt on a hot rung: the cause's orange badge shows by the hands over the death fade;
// the page going out of sight: the pause card with its green resume button over a dimmed game.
TEST_F(GiocoScreenshotTest, ADeathShowsItsCauseAndAHiddenPageThePauseCard) {
  std::vector<DatiPiolo> pioli(20, DatiPiolo(TipoPiolo::Normale));
  pioli[1] = DatiPiolo(TipoPiolo::Incandescente);
  ASSERT_NO_FATAL_FAILURE(Gioca(std::make_shared<Livello>(pioli)));
  Tap(0.4);
  for (int i = 0; i < 400 && !hud->isPassaggioInCorso; ++i) Shoot(1);
  ASSERT_TRUE(hud->isPassaggioInCorso);
  EXPECT_EQ(giocatore->causaMorte, CausaMorte::Bruciato);
  const test::Picture bruciato = Shoot(40);
  EXPECT_TRUE(Save("gioco-morte-bruciato.png", bruciato));
  const Riquadro badge = BoxDi(hud->gruppoCausaMorte);
  const int area = (badge.x1 - badge.x0) * (badge.y1 - badge.y0);
  ASSERT_GT(area, 0);
  EXPECT_GT(DelColore(bruciato, badge, Color::Rgb(240, 96, 24)), area / 4);  // the burnt badge's orange

  ASSERT_NO_FATAL_FAILURE(Gioca(20));
  Tap(0.4);
  Application::NotifyHidden(true);
  Application::NotifyHidden(false);
  PausaPartita* pausa = GameObject::FindObjectOfType<PausaPartita>();
  ASSERT_TRUE(pausa && pausa->isAperta);
  const test::Picture carta = Shoot(20);
  EXPECT_TRUE(Save("gioco-pausa.png", carta));
  GameObject* riprendi = GameObject::Find("PulsanteRiprendi");
  ASSERT_TRUE(riprendi);
  const Riquadro pulsante = BoxDi(RectTransform::Of(riprendi));
  const int areaPulsante = (pulsante.x1 - pulsante.x0) * (pulsante.y1 - pulsante.y0);
  EXPECT_GT(DelColore(carta, pulsante, Color::Rgb(60, 200, 110)), areaPulsante / 3);
  pausa->Riprendi();
}

// Every rung kind, first ten plain rungs so the climb starts on safe ground.
std::shared_ptr<Livello> LivelloMisto(int lunghezza) {
  const TipoPiolo tipi[] = {TipoPiolo::Normale,   TipoPiolo::Mezzo,     TipoPiolo::Elettrico,     TipoPiolo::Spezzato,
                            TipoPiolo::Incandescente, TipoPiolo::Mobile, TipoPiolo::Ghiacciato, TipoPiolo::Salterino,
                            TipoPiolo::Razzo,     TipoPiolo::Ghost,     TipoPiolo::Magnetico,     TipoPiolo::Teletrasporto,
                            TipoPiolo::Invertito, TipoPiolo::Spinato};
  std::vector<DatiPiolo> mappa(static_cast<size_t>(lunghezza), DatiPiolo(TipoPiolo::Normale));
  for (size_t i = 10; i < mappa.size(); ++i) mappa[i] = DatiPiolo(tipi[i % std::size(tipi)]);
  return std::make_shared<Livello>(std::move(mappa));
}

TEST_F(GiocoScreenshotTest, AFourHundredRungLadderStaysWithinTheDrawCallBudget) {
  ASSERT_NO_FATAL_FAILURE(Gioca(LivelloMisto(400)));
  for (int i = 0; i < 4; ++i) Tap(0.25);  // the combo group up: the whole HUD is drawn
  ASSERT_TRUE(hud->gruppoCombo->GetGameObject()->ActiveSelf());
  const test::Picture foto = Shoot(5);
  EXPECT_GT(Renderer::DrawCalls(), 5);  // the frame did draw
  EXPECT_LE(Renderer::DrawCalls(), 40);
  EXPECT_TRUE(Save("gioco-400-pioli.png", foto));
}

// The busiest frame of every shipped level (DrawCallsLong, which draws each
// whole climb) comes 2 s into this level, a bomb level in the Egyptian
// scenery: drawn here, the bot playing as it does there, around that frame.
TEST_F(GiocoScreenshotTest, TheBusiestShippedLevelStaysWithinTheDrawCallBudget) {
  constexpr long long kFramePicco = 125;  // DrawCallsLong's peak frame of this level
  std::shared_ptr<Livello> l = CaricaLivelloDaRisorse("Livelli/Livello_24");
  ASSERT_NE(l, nullptr);
  long long frame = 0;
  int picco = 0, disegnati = 0;
  test::Picture foto;
  GiocaLivelloConBot(l, Modalita::Story, {}, 1.0f / 60.0f, 600.0f, [&] {
    if (++frame < kFramePicco - 30 || frame > kFramePicco + 30) return;
    Renderer::RenderFrame();
    ++disegnati;
    if (Renderer::DrawCalls() <= picco) return;
    picco = Renderer::DrawCalls();
    foto = test::Picture::Read();
  });
  ASSERT_EQ(disegnati, 61);  // the climb lasted past the peak
  EXPECT_GT(picco, 30);      // the busy moment was met
  EXPECT_LE(picco, 40);
  EXPECT_TRUE(Save("gioco-picco-chiamate.png", foto));
}

}  // namespace
}  // namespace vc
