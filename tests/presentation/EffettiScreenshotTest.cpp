// The climber's one-shot effects in the real "Gioco" scene, triggered the way
// the game does (victory, an exploding death, a rebirth, a grip, a burning
// hand, rage): each moment
// is drawn twice without advancing any clock, with the effect's particles and
// with them cleared, and the effect must add many changed pixels near where it
// belongs (above the finish for the fireworks, at the hands for the rest) and
// few elsewhere. Pictures: artifacts/presentation/effetti-*.png.
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "presentation/ControllerCamera.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Renderer.h"
#include "scenes/ScenaGioco.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vc {
namespace {

struct Zona {
  int x0, y0, x1, y1;  // pixels from the bottom-left, end excluded
  bool Contiene(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class EffettiScreenshotTest : public test::ScreenshotFixture {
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

  void Gioca(int lunghezza) {
    ScenaGioco::SetLivello(std::make_shared<Livello>(std::vector<DatiPiolo>(lunghezza, DatiPiolo(TipoPiolo::Normale))));
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Shoot(30);
    giocatore = GameObject::FindObjectOfType<Giocatore>();
    ASSERT_TRUE(giocatore && giocatore->manoDestra && giocatore->manoSinistra && giocatore->controllerCamera);
  }
  void Tap(double attesa) {
    giocatore->Tap();
    Shoot(static_cast<int>(attesa * 60));
  }
  static test::Picture Ridisegna() {
    Engine::Frame(0.0);
    return test::Picture::Read();
  }
  // A box of `mezzaLarghezza` × `mezzaAltezza` pixels around a world point as the play camera sees it.
  Zona Intorno(const Vector3& mondo, int mezzaLarghezza, int mezzaAltezza) const {
    const Vector3 s = giocatore->controllerCamera->telecamera->WorldToScreenPoint(mondo);
    const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    return {std::max(0, x - mezzaLarghezza), std::max(0, y - mezzaAltezza), std::min(kW, x + mezzaLarghezza),
            std::min(kH, y + mezzaAltezza)};
  }
  struct Conteggio {
    int dentro = 0, fuori = 0;
  };
  // Pixels that differ clearly between the two pictures, inside and outside the box.
  static Conteggio Cambiati(const test::Picture& con, const test::Picture& senza, const Zona& z) {
    Conteggio c;
    for (int y = 0; y < con.h; ++y)
      for (int x = 0; x < con.w; ++x) {
        const Color a = con.At(x, y), b = senza.At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 0.2f) continue;
        (z.Contiene(x, y) ? c.dentro : c.fuori)++;
      }
    return c;
  }
  // The moment with the effect and the same moment with its particles (and its children's) cleared.
  static std::pair<test::Picture, test::Picture> ConESenza(ParticleSystem* effetto, const std::string& nome) {
    const test::Picture con = Ridisegna();
    effetto->Clear();
    const test::Picture senza = Ridisegna();
    EXPECT_TRUE(Save("effetti-" + nome + ".png", con));
    return {con, senza};
  }

  Giocatore* giocatore = nullptr;
};

TEST_F(EffettiScreenshotTest, EachOneShotAddsVisibleParticlesWhereItBelongs) {
  struct Caso {
    const char* nome;
    // Plays the effect the way the game does; returns the system to clear.
    std::function<ParticleSystem*(Giocatore*)> innesca;
    float secondi;         // how long after the trigger the picture is taken
    Vector3 offsetZona;    // from the hands' midpoint (world units)
    int mezzaL, mezzaA;    // half size of the box, pixels
    int minimo;            // changed pixels the box must hold
  };
  const Caso casi[] = {
      {"vittoria", [](Giocatore* g) { g->Vittoria(); return g->particelleVittoria; },
       0.8f, Vector3(0, 30, 0), 300, 300, 1500},
      {"esplosione", [](Giocatore* g) { g->Esplodi(true); return g->particelleEsplosione; },
       0.15f, Vector3(0), 260, 260, 4000},
      {"rinascita", [](Giocatore* g) { g->Rinasci(); return g->particelleRinascita; },
       0.3f, Vector3(0), 300, 300, 1500},
      // The held looks: flames on a hand on a hot bar, the rage aura around the hands.
      {"bruciando", [](Giocatore* g) { g->manoDestra->SetBruciando(true); return g->manoDestra->particelleBruciando; },
       0.6f, Vector3(0), 300, 300, 1500},
      {"rage", [](Giocatore* g) {
         g->timerCombo = 0;
         g->timerComboBloccato = true;
         g->EntraInRageMode();
         return g->particelleRageMode;
       },
       0.6f, Vector3(0), 320, 320, 3000},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_NO_FATAL_FAILURE(Gioca(30));
    for (int i = 0; i < 3; ++i) Tap(0.4);
    ParticleSystem* effetto = c.innesca(giocatore);
    ASSERT_NE(effetto, nullptr);
    Shoot(static_cast<int>(c.secondi * 60));
    const Zona zona = Intorno(giocatore->centro->Position() + c.offsetZona, c.mezzaL, c.mezzaA);
    const auto [con, senza] = ConESenza(effetto, c.nome);
    const Conteggio n = Cambiati(con, senza, zona);
    EXPECT_GT(n.dentro, c.minimo);
    EXPECT_GT(n.dentro, 4 * n.fuori);  // mostly where it belongs
  }
}

TEST_F(EffettiScreenshotTest, AGripPuffsChalkAtTheGrippingHand) {
  ASSERT_NO_FATAL_FAILURE(Gioca(30));
  Tap(0.6);
  Shoot(60);  // the first grip's puff is gone
  ASSERT_EQ(giocatore->manoDestra->particellePreso->ParticleCount() + giocatore->manoSinistra->particellePreso->ParticleCount(), 0);
  giocatore->Tap();
  // The frame the moving hand grips its rung, and a few frames of the puff.
  Mano* presa = nullptr;
  for (int i = 0; i < 60 && !presa; ++i) {
    Shoot();
    for (Mano* m : {giocatore->manoDestra, giocatore->manoSinistra})
      if (m->particellePreso->ParticleCount() > 0) presa = m;
  }
  ASSERT_NE(presa, nullptr) << "no grip puffed";
  Shoot(4);
  const Zona zona = Intorno(presa->GetTransform()->Position(), 90, 90);
  const auto [con, senza] = ConESenza(presa->particellePreso, "presa");
  const Conteggio n = Cambiati(con, senza, zona);
  EXPECT_GT(n.dentro, 150);
  EXPECT_GT(n.dentro, 4 * n.fuori);
}

}  // namespace
}  // namespace vc
