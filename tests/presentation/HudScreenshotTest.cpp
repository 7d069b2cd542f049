// The play HUD's information in each mode, in the real "Gioco" scene at 720×1280: the story level's
// number and progress bar, the arcade metres and best distance, the race's running time, and the
// combo counter of a running combo, each drawn on screen (its box changes when it is hidden) and
// none of it over the climbing lane — the ladder from the hands up to the fourth rung above them,
// the rungs a player reads next. The pictures are saved as artifacts/presentation/hud-*.png.
#include "core/Modalita.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "framework/Transizione.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Interfaccia.h"
#include "render/Camera.h"
#include "render/ui/Canvas.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/ScenaGioco.h"
#include "scenes/TemplatePioli.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vc {
namespace {

struct Riquadro {
  int x0, y0, x1, y1;  // pixels from the bottom-left, end excluded
  bool Incrocia(const Riquadro& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  std::string Testo() const {
    return "[" + std::to_string(x0) + "," + std::to_string(y0) + " – " + std::to_string(x1) + "," + std::to_string(y1) + "]";
  }
};

class HudScreenshotTest : public test::ScreenshotFixture {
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

  void Gioca(Modalita modalita) {
    ScenaGioco::SetModalita(modalita);
    ScenaGioco::SetLivello(modalita == Modalita::Arcade
                               ? nullptr
                               : std::make_shared<Livello>(std::vector<DatiPiolo>(60, DatiPiolo(TipoPiolo::Normale))));
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Shoot(70);  // the race's start overlay lets taps through after a second
    giocatore = GameObject::FindObjectOfType<Giocatore>();
    ControllerLivello* livello = GameObject::FindObjectOfType<ControllerLivello>();
    ASSERT_TRUE(giocatore && livello && livello->interfaccia.Get());
    hud = livello->interfaccia.Get();
    livello->numeroLivelloParteDaUno = 7;  // a level of the game's list (a loose file has no number)
    for (int i = 0; i < 6; ++i) {  // a quick climb: the combo counter comes up
      giocatore->Tap();
      Shoot(15);
    }
    giocatore->timerComboBloccato = true;  // the combo stays up while the pictures are taken
    Shoot(40);
  }
  static test::Picture Ridisegna() {
    Engine::Frame(0.0);
    return test::Picture::Read();
  }
  static Riquadro Box(const GameObject* go) {
    Canvas::UpdateAllLayouts();
    Vector3 c[4];
    RectTransform::Of(const_cast<GameObject*>(go))->GetWorldCorners(c);
    return {std::max(0, static_cast<int>(c[0].x)), std::max(0, static_cast<int>(c[0].y)),
            std::min(kW, static_cast<int>(c[2].x)), std::min(kH, static_cast<int>(c[2].y))};
  }
  // The ladder between its poles from the lower hand up to the fourth rung above the higher one.
  Riquadro Corsia() const {
    Camera* cam = giocatore->controllerCamera->telecamera;
    const float basso = std::min(giocatore->manoSinistra->GetTransform()->Position().y,
                                 giocatore->manoDestra->GetTransform()->Position().y);
    const float alto = std::max(giocatore->manoSinistra->GetTransform()->Position().y,
                                giocatore->manoDestra->GetTransform()->Position().y);
    const float sinistra = TemplatePioli::centroX - TemplatePioli::larghezza * 0.5f;
    const float destra = TemplatePioli::centroX + TemplatePioli::larghezza * 0.5f;
    const Vector3 a = cam->WorldToScreenPoint(Vector3(sinistra, basso, 0));
    const Vector3 b = cam->WorldToScreenPoint(Vector3(destra, alto + 4 * 10.0f, 0));
    return {std::max(0, static_cast<int>(std::min(a.x, b.x))), std::max(0, static_cast<int>(std::min(a.y, b.y))),
            std::min(kW, static_cast<int>(std::max(a.x, b.x))), std::min(kH, static_cast<int>(std::max(a.y, b.y)))};
  }
  // Pixels of the box that differ clearly between the two pictures.
  static int Cambiati(const test::Picture& con, const test::Picture& senza, const Riquadro& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        const Color a = con.At(x, y), b = senza.At(x, y);
        n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
      }
    return n;
  }

  Giocatore* giocatore = nullptr;
  Interfaccia* hud = nullptr;
};

TEST_F(HudScreenshotTest, EachModeShowsWhereThePlayerStandsClearOfTheClimbingLane) {
  struct Caso {
    Modalita modalita;
    const char* nome;
  };
  for (const Caso& c : {Caso{Modalita::Story, "story"}, Caso{Modalita::Arcade, "arcade"}, Caso{Modalita::Race, "race"}}) {
    SCOPED_TRACE(c.nome);
    NewScene();
    ASSERT_NO_FATAL_FAILURE(Gioca(c.modalita));
    ASSERT_GE(giocatore->combo, 3);
    const test::Picture tutto = Ridisegna();
    EXPECT_TRUE(Save(std::string("hud-") + c.nome + ".png", tutto));
    const Riquadro corsia = Corsia();
    ASSERT_GT(corsia.y1 - corsia.y0, 200) << corsia.Testo();

    // What the mode shows: its pieces of the information line, and the combo group.
    std::vector<std::pair<const char*, GameObject*>> pezzi = {{"combo", hud->gruppoCombo->GetGameObject()}};
    if (c.modalita == Modalita::Story) {
      EXPECT_EQ(hud->scrittaLivello->GetText(), "7");
      pezzi.push_back({"level", hud->etichettaLivello});
      pezzi.push_back({"progress", hud->barraProgresso});
    } else {
      pezzi.push_back({"info", hud->scrittaInfo->GetGameObject()});
    }
    if (c.modalita == Modalita::Arcade) pezzi.push_back({"best", hud->gruppoRecord});
    if (c.modalita == Modalita::Race) {
      EXPECT_NE(hud->scrittaInfo->GetText().find(':'), std::string::npos) << "the running time reads m:ss";
    }
    for (auto [nome, go] : pezzi) {
      SCOPED_TRACE(nome);
      ASSERT_TRUE(go && go->ActiveInHierarchy());
      const Riquadro box = Box(go);
      EXPECT_FALSE(box.Incrocia(corsia)) << "box " << box.Testo() << " over the lane " << corsia.Testo();
      // Hidden for one drawing, with the HUD's own update (which shows its pieces again) held.
      hud->SetEnabled(false);
      go->SetActive(false);
      const test::Picture senza = Ridisegna();
      go->SetActive(true);
      hud->SetEnabled(true);
      EXPECT_GT(Cambiati(tutto, senza, box), 150) << "nothing of it is drawn in " << box.Testo();
    }
  }
}

}  // namespace
}  // namespace vc
