// Boss fights and level modifiers in the assembled "Gioco" scene, in a real
// 720×1280 window: the boss hands' entry, a burst of projectiles, missiles
// flying at them, a plug on the wrist, a hand's death, the watch faces, the
// drowsy eyelids and the tilted camera — saved as
// artifacts/presentation/boss-*.png and held to what a player must see (the
// colours of the projectiles, the plug, the dynamite and the eyelids) and to
// the frame's draw-call budget.
#include "bosses/Boss.h"
#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/DrowzyController.h"
#include "bosses/LanciaRazzi.h"
#include "bosses/ManoBoss.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"
#include "render/Renderer.h"
#include "scenes/ScenaGioco.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vc {
namespace {

class BossScreenshotTest : public test::ScreenshotFixture {
 protected:
  void SetUp() override {
    test::ScreenshotFixture::SetUp();
    if (IsSkipped()) return;
    ScenaGioco::Registra();
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    ScenaGioco::SetModalita(Modalita::Story);
    test::ScreenshotFixture::TearDown();
  }
  void Gioca(const std::function<void(VariabiliLivello&)>& variabili, Modalita modalita = Modalita::Story,
             Ambientazione ambientazione = Ambientazione::Ghiaccio) {
    auto l = std::make_shared<Livello>(std::vector<DatiPiolo>(60, DatiPiolo(TipoPiolo::Normale)));
    l->ambientazione = ambientazione;
    l->mosseConsentite.saliAttivo = true;
    l->mosseConsentite.sparaDestra = l->mosseConsentite.sparaSinistra = true;
    if (variabili) variabili(l->variabili);
    ScenaGioco::SetModalita(modalita);
    ScenaGioco::SetLivello(l);
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Shoot(2);
    controller = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_NE(controller, nullptr);
    giocatore = controller->giocatore.Get();
  }
  // Pixels in rows [y0, y1) within `tolleranza` of `colore` on every channel.
  static int Pixel(const test::Picture& f, const Color& colore, int y0, int y1, float tolleranza = 0.12f) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < f.w; ++x) {
        const Color c = f.At(x, y);
        n += std::abs(c.r - colore.r) < tolleranza && std::abs(c.g - colore.g) < tolleranza &&
             std::abs(c.b - colore.b) < tolleranza;
      }
    return n;
  }
  ControllerLivello* controller = nullptr;
  Giocatore* giocatore = nullptr;
};

TEST_F(BossScreenshotTest, AFightFromTheEntryToAHandsDeathWithinTheDrawCallBudget) {
  ASSERT_NO_FATAL_FAILURE(Gioca([](VariabiliLivello& v) {
    v.isBoss = true;
    v.difficoltaBoss = 0.5f;
    v.skinBossSinistra = Skin::Robot;
    v.skinBossDestra = Skin::Astronauta;
  }));
  Boss* boss = controller->boss.Get();
  ASSERT_NE(boss, nullptr);
  boss->CPU = false;  // the test decides what the hands do
  EXPECT_TRUE(Save("boss-entrata.png", Shoot(236)));  // the pan down past the boss
  Shoot(84);                                            // the pan has reached the climber
  ManoBoss* destra = boss->manoDestra.Get();
  ManoBoss* sinistra = boss->manoSinistra.Get();
  ASSERT_TRUE(destra && sinistra);

  destra->Spara(3, false);
  sinistra->Spara(3, false);
  const test::Picture raffica = Shoot(80);
  EXPECT_GT(Pixel(raffica, Color::Rgb(120, 255, 200), 0, kH, 0.2f), 200) << "the energy spheres show";
  EXPECT_TRUE(Save("boss-raffica.png", raffica));

  auto* lanciaRazzi = dynamic_cast<ControllerLanciaRazzi*>(giocatore->controllerLanciaRazzi);
  ASSERT_NE(lanciaRazzi, nullptr);
  for (int i = 0; i < 3; ++i) {
    lanciaRazzi->Spara(Direzione::Left);
    lanciaRazzi->Spara(Direzione::Right);
    Shoot(19);
  }
  const test::Picture missili = Shoot(4);
  EXPECT_LE(Renderer::DrawCalls(), 40) << "two boss hands, projectiles and missiles with their trails";
  EXPECT_GT(Renderer::DrawCalls(), 10);
  EXPECT_TRUE(Save("boss-missili.png", missili));
  Shoot(60);
  EXPECT_FALSE(giocatore->isMorto) << "every projectile was broken";

  destra->Tappa(false);  // plugs the left launcher
  const test::Picture tappo = Shoot(70);  // the snap, then the plug grows in
  EXPECT_TRUE(lanciaRazzi->lanciaRazziSinistra->isTappato);
  EXPECT_GT(Pixel(tappo, Color::Rgb(150, 70, 230), 0, kH / 3), 40) << "the plug shows on the wrist";
  EXPECT_TRUE(Save("boss-tappo.png", tappo));

  sinistra->vita = 1;
  sinistra->PrendiDanno();
  const test::Picture colpita = Shoot(3);
  EXPECT_TRUE(Save("boss-morte.png", Shoot(40)));
  EXPECT_TRUE(sinistra->isMorto);
  (void)colpita;
}

TEST_F(BossScreenshotTest, TheWatchFacesTheBombAndTheRaceChronometer) {
  ASSERT_NO_FATAL_FAILURE(Gioca([](VariabiliLivello& v) {
    v.bomba = true;
    v.timerBomba = 30;
  }));
  const test::Picture bomba = Shoot(30);
  EXPECT_GT(Pixel(bomba, Color::Rgb(214, 46, 40), 0, kH / 3, 0.15f), 100) << "the dynamite sticks show";
  EXPECT_TRUE(Save("boss-orologio-bomba.png", bomba));

  NewScene();
  ASSERT_NO_FATAL_FAILURE(Gioca(nullptr, Modalita::Race));
  Shoot(70);  // the overlay lets taps through after a second
  for (int i = 0; i < 6; ++i) {  // off the ground, where the left wrist shows
    giocatore->Tap();
    Shoot(15);
  }
  const test::Picture race = Shoot(60);
  EXPECT_GT(Pixel(race, Color::Rgb(236, 240, 246), 0, kH / 3, 0.05f), 100) << "the chronometer's face shows";
  EXPECT_TRUE(Save("boss-orologio-cronometro.png", race));

  NewScene();
  ASSERT_NO_FATAL_FAILURE(Gioca([](VariabiliLivello& v) { v.isBoss = true; }));
  EXPECT_TRUE(Save("boss-orologio-lanciarazzi.png", Shoot(330)));
}

TEST_F(BossScreenshotTest, DrowsyEyelidsCloseOverTheViewAndTheCameraTiltsAsTheClimberRises) {
  ASSERT_NO_FATAL_FAILURE(Gioca([](VariabiliLivello& v) {
    v.drowzyMode = true;
    v.velocitaChiusuraOcchi = 2.0f;
  }));
  const test::Picture chiusi = Shoot(90);
  const Color palpebra = Color::Rgb(58, 36, 52);
  EXPECT_GT(Pixel(chiusi, palpebra, kH - 40, kH, 0.05f), kW * 30) << "the upper lid covers the top";
  EXPECT_GT(Pixel(chiusi, palpebra, 0, 40, 0.05f), kW * 30) << "the lower lid covers the bottom";
  EXPECT_TRUE(Save("boss-palpebre.png", chiusi));

  // Half open, held there: the lids' edges tilt with the view's sway, one way and then the other.
  DrowzyController* d = controller->drowzyController.Get();
  ASSERT_NE(d, nullptr);
  d->velocitaChiusura = 0.0f;
  d->soglieBlink = Vector2(100.0f, 100.0f);
  d->sogliaBlink = 100.0f;
  d->aperturaPalpebre = 0.5f;
  // Rows of lid in a column near the left edge minus those near the right (the upper lid).
  const auto lid = [&](const Color& c) {
    return std::abs(c.r - palpebra.r) < 0.05f && std::abs(c.g - palpebra.g) < 0.05f && std::abs(c.b - palpebra.b) < 0.05f;
  };
  const auto pendenza = [&](const test::Picture& f) {
    int n = 0;
    for (int y = kH / 2; y < kH; ++y) n += static_cast<int>(lid(f.At(20, y))) - static_cast<int>(lid(f.At(kW - 20, y)));
    return n;
  };
  int minimo = 0, massimo = 0;
  for (int i = 0; i < 12; ++i) {
    const test::Picture f = Shoot(20);
    const int p = pendenza(f);
    if (p < minimo) minimo = p;
    if (p > massimo) {
      massimo = p;
      EXPECT_TRUE(Save("boss-palpebre-sbandamento.png", f));
    }
  }
  EXPECT_GT(massimo, 8) << "the view leans one way";
  EXPECT_LT(minimo, -8) << "and then the other";

  NewScene();
  ASSERT_NO_FATAL_FAILURE(Gioca([](VariabiliLivello& v) { v.camera2dMode = true; }));
  const test::Picture basso = Shoot(30);
  for (int i = 0; i < 30 && !giocatore->isMorto; ++i) {
    giocatore->Tap();
    Shoot(12);
  }
  const test::Picture alto = Shoot(30);
  EXPECT_GT(CountDifferent(basso, alto, 0, kH), kW * kH / 10);
  EXPECT_TRUE(Save("boss-camera-inclinata.png", alto));
}

}  // namespace
}  // namespace vc
