// The pause card in the real play scene "Gioco": the page going out of sight or the back key
// pause a climb (time stands still, the card is up; the browser test hears the music pause),
// nothing kills the climber
// however long the player is away, touches on return do nothing until the card is dismissed, and
// resuming gives the climb back where it was.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "presentation/PausaPartita.h"
#include "render/Screen.h"
#include "scenes/ScenaGioco.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vc {
namespace {

class PausaPartitaTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    Engine::ResetForTests();
    Application::ResetForTests();
    Debug::SetConsoleEnabled(false);
    ScenaGioco::Registra();
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    Engine::ResetForTests();
    Application::ResetForTests();
  }
  // Slot 1 of the ladder is `primo`, the rest plain rungs.
  void Carica(TipoPiolo primo) {
    std::vector<DatiPiolo> pioli(20, DatiPiolo(TipoPiolo::Normale));
    pioli[1] = DatiPiolo(primo);
    ScenaGioco::SetLivello(std::make_shared<Livello>(pioli));
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Secondi(0.5);
    giocatore = GameObject::FindObjectOfType<Giocatore>();
    pausa = GameObject::FindObjectOfType<PausaPartita>();
    ASSERT_TRUE(giocatore && giocatore->ManiInizializzate() && pausa);
  }
  static void Secondi(double s) {
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  static Vector2 Centro() { return {Screen::Width() * 0.5f, Screen::Height() * 0.4f}; }
  static void Tap() {
    Input::FeedTouchDown(0, Centro());
    Secondi(0.05);
    Input::FeedTouchUp(0, Centro());
  }
  static void Escape() {
    Input::FeedKey(KeyCode::Escape, true);
    Engine::Frame(kDt);
    Input::FeedKey(KeyCode::Escape, false);
    Engine::Frame(kDt);
  }
  float Sinistra() const { return giocatore->manoSinistra->GetTransform()->Position().y; }
  float Destra() const { return giocatore->manoDestra->GetTransform()->Position().y; }

  Giocatore* giocatore = nullptr;
  PausaPartita* pausa = nullptr;
};

TEST_F(PausaPartitaTest, AHiddenPageOrTheBackKeyPausesAClimbUntilTheCardIsDismissed) {
  struct Caso {
    const char* nome;
    std::function<void()> apri;
  };
  const Caso casi[] = {
      {"the page hidden and back", [] { Application::NotifyHidden(true); Application::NotifyHidden(false); }},
      {"the back key", [] { Escape(); }},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    Carica(TipoPiolo::Normale);
    Tap();
    Engine::Frame(kDt);  // mid-climb: the lower hand is on its way up

    caso.apri();
    const float sinistra = Sinistra(), destra = Destra();
    ASSERT_GT(sinistra, 0.0f);
    ASSERT_LT(sinistra, 20.0f);
    EXPECT_TRUE(pausa->isAperta);
    EXPECT_TRUE(pausa->carta->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Secondi(3.0);
    Tap();  // a touch while the card is up does nothing
    Secondi(1.0);
    EXPECT_FLOAT_EQ(Sinistra(), sinistra);
    EXPECT_FLOAT_EQ(Destra(), destra);
    EXPECT_EQ(giocatore->comandoInCoda, TipoComandoInput::Nessuno);
    EXPECT_TRUE(pausa->isAperta);

    pausa->Riprendi();
    EXPECT_FALSE(pausa->carta->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Secondi(0.8);
    EXPECT_FLOAT_EQ(Sinistra(), 20.0f);  // the climb goes on to its rung
    EXPECT_FALSE(giocatore->isMorto);
  }
}

// A hand on a hot rung burns on game time: a long absence must not burn it through, while the
// same rung kills once the game runs again.
TEST_F(PausaPartitaTest, NothingKillsTheClimberWhileThePageIsAway) {
  Carica(TipoPiolo::Incandescente);
  Tap();
  Secondi(0.5);
  ASSERT_TRUE(giocatore->manoSinistra->isBruciando);
  Application::NotifyHidden(true);
  Secondi(30.0);
  Application::NotifyHidden(false);
  Secondi(1.0);
  EXPECT_FALSE(giocatore->isMorto);
  EXPECT_TRUE(pausa->isAperta);
  Escape();  // the back key again closes the card
  EXPECT_FALSE(pausa->isAperta);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  // The death reloads the scene, so the climber is followed by a weak reference.
  Ref<Giocatore> rif(giocatore);
  bool morto = false;
  for (int i = 0; i < 600 && !morto; ++i) {
    Engine::Frame(kDt);
    morto = !rif.Get() || rif.Get()->isMorto;
  }
  EXPECT_TRUE(morto);
}

}  // namespace
}  // namespace vc
