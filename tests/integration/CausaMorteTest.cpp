// Every death in the real play scene "Gioco" tells its cause by the hands: the badge with the
// cause's word is up (over the death fade) before the level restarts, and the run report names it.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RunReport.h"
#include "engine/SceneManager.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "presentation/Interfaccia.h"
#include "render/Screen.h"
#include "render/ui/RectTransform.h"
#include "scenes/ScenaGioco.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vc {
namespace {

constexpr double kDt = 1.0 / 60.0;

void Secondi(double s) {
  for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
}

TEST(CausaMorteTest, EachDeathShowsItsCauseByTheHandsBeforeTheLevelRestarts) {
  struct Caso {
    const char* nome;
    TipoPiolo secondo;                      // the rung the first tap climbs to
    std::function<void(Giocatore*)> poi;    // after the tap
    CausaMorte attesa;
  };
  const Caso casi[] = {
      {"a hot rung held too long", TipoPiolo::Incandescente, [](Giocatore*) {}, CausaMorte::Bruciato},
      {"a hand closing on air", TipoPiolo::Nessuno, [](Giocatore*) {}, CausaMorte::Caduta},
      {"an explosion", TipoPiolo::Normale, [](Giocatore* g) { g->Esplodi(); }, CausaMorte::Esploso},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    ScenaGioco::Registra();
    std::vector<DatiPiolo> pioli(20, DatiPiolo(TipoPiolo::Normale));
    pioli[1] = DatiPiolo(caso.secondo);
    ScenaGioco::SetLivello(std::make_shared<Livello>(pioli));
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Secondi(0.5);
    Giocatore* giocatore = GameObject::FindObjectOfType<Giocatore>();
    Interfaccia* hud = GameObject::FindObjectOfType<Interfaccia>();
    ASSERT_TRUE(giocatore && hud && hud->gruppoCausaMorte);
    const Vector2 centro(Screen::Width() * 0.5f, Screen::Height() * 0.4f);
    Input::FeedTouchDown(0, centro);
    Secondi(0.05);
    Input::FeedTouchUp(0, centro);
    Ref<Giocatore> rif(giocatore);
    // Until the level takes the death (an explosion's comes a second after the blast).
    for (int i = 0; i < 900 && rif.Get() && !hud->isPassaggioInCorso; ++i) {
      if (i == 36) caso.poi(giocatore);  // the climb is over
      Engine::Frame(kDt);
    }
    ASSERT_TRUE(rif.Get() && rif.Get()->isMorto);
    Secondi(0.5);  // the badge is in; the death fade comes over the view, the scene not yet reloaded
    ASSERT_TRUE(rif.Get()) << "the level restarted before the cause could be read";
    EXPECT_EQ(giocatore->causaMorte, caso.attesa);
    EXPECT_TRUE(hud->gruppoCausaMorte->GetGameObject()->ActiveInHierarchy());
    for (int i = 0; i < kCauseMorte; ++i)
      EXPECT_EQ(hud->scritteCausaMorte[i]->ActiveInHierarchy(), i == static_cast<int>(caso.attesa)) << i;
    // On screen, inside the safe area.
    Vector3 angoli[4];
    hud->gruppoCausaMorte->GetWorldCorners(angoli);
    const ScreenRect sicura = Screen::SafeArea();
    for (const Vector3& a : angoli) {
      EXPECT_GE(a.x, sicura.x - 1);
      EXPECT_LE(a.x, sicura.x + sicura.width + 1);
      EXPECT_GE(a.y, sicura.y - 1);
      EXPECT_LE(a.y, sicura.y + sicura.height + 1);
    }
    Json report = Json::object();
    RunReport::Fill(report);
    EXPECT_EQ(report["climb"].value("deathCause", ""), NomeCausaMorte(caso.attesa));
  }
  ScenaGioco::SetLivello(nullptr);
  Engine::ResetForTests();
}

}  // namespace
}  // namespace vc
