// The real play scene "Gioco" driven by touches fed to the engine's input, as
// the window and the browser feed them: taps on the play area climb, a
// horizontal swipe swaps the hands, and a mouse click works like a tap.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "render/Screen.h"
#include "scenes/ScenaGioco.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vc {
namespace {

class TouchClimbTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    ScenaGioco::Registra();
    // A plain ladder with every move on: the shipped first level opens a tutorial card and allows no swap.
    ScenaGioco::SetLivello(std::make_shared<Livello>(std::vector<DatiPiolo>(20, DatiPiolo(TipoPiolo::Normale))));
    ASSERT_TRUE(SceneManager::Load(ScenaGioco::nome));
    Secondi(0.5);
    giocatore = GameObject::FindObjectOfType<Giocatore>();
    ASSERT_TRUE(giocatore && giocatore->ManiInizializzate());
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    Engine::ResetForTests();
  }

  void Secondi(double s) {
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  // A point of the screen in viewport units, in pixels.
  static Vector2 Punto(float x, float y) {
    return {x * static_cast<float>(Screen::Width()), y * static_cast<float>(Screen::Height())};
  }
  void Tap(float x = 0.5f, float y = 0.5f) {
    Input::FeedTouchDown(0, Punto(x, y));
    Secondi(0.1);
    Input::FeedTouchUp(0, Punto(x, y));
    Secondi(0.6);  // the climb of two slots and its grip
  }
  float Sinistra() const { return giocatore->manoSinistra->GetTransform()->Position().y; }
  float Destra() const { return giocatore->manoDestra->GetTransform()->Position().y; }

  Giocatore* giocatore = nullptr;
};

TEST_F(TouchClimbTest, TapsClimbAndAHorizontalSwipeSwapsTheHands) {
  EXPECT_FLOAT_EQ(Sinistra(), 0.0f);
  EXPECT_FLOAT_EQ(Destra(), 10.0f);
  Tap();
  EXPECT_FLOAT_EQ(Sinistra(), 20.0f);  // the lower hand, two slots up over the other
  Tap(0.2f, 0.8f);                     // anywhere on the play area
  EXPECT_FLOAT_EQ(Destra(), 30.0f);
  EXPECT_EQ(giocatore->stato, StatoGiocatore::Idle);

  // A flick to the left of 0.3 screen widths in 0.1 s: the higher hand steps down, the lower one up.
  Input::FeedTouchDown(4, Punto(0.7f, 0.4f));
  Secondi(0.05);
  Input::FeedTouchMove(4, Punto(0.55f, 0.4f));
  Secondi(0.05);
  Input::FeedTouchUp(4, Punto(0.4f, 0.4f));
  Secondi(0.8);
  EXPECT_FLOAT_EQ(Sinistra(), 30.0f);
  EXPECT_FLOAT_EQ(Destra(), 20.0f);
}

TEST_F(TouchClimbTest, AMouseClickClimbsLikeATapAndALongHoldDoesNot) {
  Input::FeedMouseMove(Punto(0.5f, 0.5f));
  Input::FeedMouseButton(0, true);
  Secondi(0.1);
  Input::FeedMouseButton(0, false);
  Secondi(0.6);
  EXPECT_FLOAT_EQ(Sinistra(), 20.0f);

  Input::FeedTouchDown(0, Punto(0.5f, 0.5f));
  Secondi(1.0);
  Input::FeedTouchUp(0, Punto(0.5f, 0.5f));
  Secondi(0.6);
  EXPECT_FLOAT_EQ(Destra(), 10.0f);
  EXPECT_FLOAT_EQ(Sinistra(), 20.0f);
}

// Frames from the frame a tap's release reaches the input to the frame the lower hand has left its
// rung: the release is fed between frames, as the window and the page feed it, and the next frame
// must already show the move. A press and release fed before one frame (a quick tap on a slow
// frame) takes one frame more: the input applies the release a frame after the press, so the
// receiver sees each edge.
TEST_F(TouchClimbTest, ATapMovesTheHandOnTheNextFrame) {
  struct Caso {
    const char* nome;
    int framePremuto;  // frames the finger stays down before its release is fed
    int frameAttesi;
  };
  for (const Caso& caso : {Caso{"held a few frames", 5, 1}, Caso{"down and up in one frame", 0, 2}}) {
    SCOPED_TRACE(caso.nome);
    Secondi(0.5);
    ASSERT_EQ(giocatore->stato, StatoGiocatore::Idle);
    const float prima = std::min(Sinistra(), Destra());
    Input::FeedTouchDown(0, Punto(0.5f, 0.5f));
    for (int i = 0; i < caso.framePremuto; ++i) Engine::Frame(kDt);
    Input::FeedTouchUp(0, Punto(0.5f, 0.5f));
    int frame = 0;
    while (frame < 10 && std::min(Sinistra(), Destra()) == prima) {
      Engine::Frame(kDt);
      ++frame;
    }
    EXPECT_EQ(frame, caso.frameAttesi) << "frames from the release to the hand's first step";
    Secondi(0.6);
  }
}

}  // namespace
}  // namespace vc
