// The play HUD as the play scene builds it: the idle top group, the combo
// group and its number, bar and shaker, the rage labels and aura, the start
// fade. The climber and the level controller are present but idle, so the
// test sets their state.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/Shaker.h"
#include "framework/Transizione.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "presentation/Effetti.h"
#include "presentation/Interfaccia.h"
#include "render/ParticleSystem.h"
#include "render/ui/Text.h"
#include "scenes/TemplateInterfaccia.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Drives one Interfaccia in fixed 0.05 s engine frames and checks what is active, tweening or
// emitting afterwards. SetUp resets the engine, builds the HUD from its template and links it to
// the controller, which in turn holds the climber. A test then writes flags such as isMorto, vinto
// or isRageMode straight into those two, calls the HUD's methods and lets Secondi play the frames.
// The idle count can bring up the top group only once Inizializza has been called.
constexpr double kFrame = 0.05;

class InterfacciaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Time::SetTimeScale(1);
    GameObject* livello = GameObject::Create("ControllerLivello");
    // Switched off before the component is added, so the controller is never attached to an active
    // object.
    livello->SetActive(false);  // its level start is not wanted here
    controller = livello->AddComponent<ControllerLivello>();
    giocatore = GameObject::Create("Giocatore")->AddComponent<Giocatore>();
    giocatore->SetEnabled(false);
    // The fixture hands the HUD only the controller, so the climber whose flags the tests write is
    // linked to it here.
    controller->giocatore.Reset(giocatore);
    occhio = GameObject::Create("Camera")->GetTransform();
    parti = TemplateInterfaccia::Costruisci(occhio);
    hud = parti.interfaccia;
    hud->controllerLivello = controller;
  }
  void TearDown() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
  // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient just under a whole
  // number loses no frame: 2.9 s gives 58 frames, 0.1 s gives 2.
  static void Secondi(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) Engine::Frame(kFrame);
  }
  bool InAlto() const { return hud->gruppoInAlto->ActiveSelf(); }
  bool Combo() const { return hud->gruppoCombo->GetGameObject()->ActiveSelf(); }
  bool Attivo(Transform* t) const { return t->GetGameObject()->ActiveSelf(); }

  ControllerLivello* controller = nullptr;
  Giocatore* giocatore = nullptr;
  Transform* occhio = nullptr;
  PartiInterfaccia parti;
  Interfaccia* hud = nullptr;
};

// The three-second limit is bracketed twice: nothing at 2.9 s, shown by 3.1 s; after the touch,
// nothing at 2.8 s, shown by 3.2 s.
TEST_F(InterfacciaTest, TheTopGroupComesAfterThreeIdleSecondsAndATouchSendsItAway) {
  hud->Inizializza();
  Secondi(2.9);
  EXPECT_FALSE(InAlto());
  Secondi(0.2);
  EXPECT_TRUE(InAlto());
  hud->TouchablePremuto();
  EXPECT_FLOAT_EQ(hud->timerIdle, 0);
  Secondi(1);
  EXPECT_FALSE(InAlto());  // gone once its exit has played
  Secondi(1.8);
  EXPECT_FALSE(InAlto());  // the count started again at the touch
  Secondi(0.4);
  EXPECT_TRUE(InAlto());
}

TEST_F(InterfacciaTest, TheTopGroupWaitsWhileTheComboShowsAndOutsidePlay) {
  Secondi(5);
  EXPECT_FALSE(InAlto());  // nothing before the level starts the HUD
  hud->Inizializza();
  hud->EseguiCombo();
  Secondi(5);
  EXPECT_FALSE(InAlto());
  hud->ScompariGruppoCombo();
  // Long enough for the combo group to leave but far short of three seconds, so a count restarted
  // by the combo would fail the check on the top group.
  Secondi(0.5);
  EXPECT_FALSE(Combo());
  EXPECT_TRUE(InAlto());  // the idle time went on counting meanwhile

  // The top group is showing at this point; the touch sends it away, so the next check proves that
  // it stays away while the climber is dead.
  hud->TouchablePremuto();
  giocatore->isMorto = true;
  Secondi(5);
  EXPECT_FALSE(InAlto());
  giocatore->isMorto = false;
  // No frame runs between clearing isMorto and setting vinto, so the HUD never sees a moment of
  // ordinary play in which the group could appear.
  controller->vinto = true;
  Secondi(5);
  EXPECT_FALSE(InAlto());
}

TEST_F(InterfacciaTest, AComboStepShowsTheGroupWithTheNumberAndTheComboLabel) {
  // Switched on by hand first, so that finding it off below proves the combo step hides it.
  hud->labelRage->GetGameObject()->SetActive(true);
  hud->EseguiCombo();
  hud->ScriviCombo(17);
  EXPECT_TRUE(Combo());
  EXPECT_EQ(hud->scrittaCombo->GetText(), "17");
  EXPECT_TRUE(Attivo(hud->labelCombo));
  EXPECT_FALSE(Attivo(hud->labelRage));
  EXPECT_TRUE(OrvelTween::IsTweening(hud->scrittaCombo, Tween::TipoTween::Punch));
  EXPECT_TRUE(OrvelTween::IsTweening(hud->labelCombo, Tween::TipoTween::Punch));
  EXPECT_TRUE(hud->particelleCombo->IsPlaying());
  // Two frames land inside the punch; the further 0.3 s outlasts it, and the scale must then be
  // back at one.
  Secondi(0.1);
  EXPECT_NE(hud->scrittaCombo->GetTransform()->LocalScale(), Vector3(1.0f));  // squashed mid-punch
  Secondi(0.3);
  EXPECT_EQ(hud->scrittaCombo->GetTransform()->LocalScale(), Vector3(1.0f));

  // The fraction goes into the x scale alone; y must keep its full height.
  hud->AggiornaBarraCombo(0.25f);
  EXPECT_FLOAT_EQ(hud->barraCombo->LocalScale().x, 0.25f);
  EXPECT_FLOAT_EQ(hud->barraCombo->LocalScale().y, 1.0f);
  hud->ScriviCombo(0);
  EXPECT_EQ(hud->scrittaCombo->GetText(), "0");
}

TEST_F(InterfacciaTest, AComboStepWhileTheGroupLeavesDoesNotStopItLeaving) {
  hud->EseguiCombo();
  Secondi(0.5);
  // Raised by hand so that the drop to zero is visible; it is checked before any frame runs, so
  // the hide itself must clear it.
  hud->shakerCombo->intensitaCostante = 0.6f;
  hud->ScompariGruppoCombo();
  EXPECT_FLOAT_EQ(hud->shakerCombo->intensitaCostante, 0);
  EXPECT_TRUE(hud->gruppoCombo->isDisappearing);
  hud->EseguiCombo();
  hud->ScompariGruppoCombo();  // a second hide while leaving changes nothing
  EXPECT_TRUE(hud->gruppoCombo->isDisappearing);
  Secondi(0.5);
  EXPECT_FALSE(Combo());
  hud->EseguiCombo();  // inactive now: it comes back
  EXPECT_TRUE(Combo());
  EXPECT_TRUE(hud->gruppoCombo->isAppearing);
}

TEST_F(InterfacciaTest, AnImmediateHideSwitchesTheGroupOffAtOnce) {
  hud->EseguiCombo();
  Secondi(0.5);
  // No frame follows before the check, so the true argument has to skip the exit animation.
  hud->ScompariGruppoCombo(true);
  EXPECT_FALSE(Combo());
}

TEST_F(InterfacciaTest, RageModeSwapsTheLabelsAndFeedsTheAuraByTheBar) {
  hud->EseguiCombo();
  Secondi(0.5);
  giocatore->isRageMode = true;
  hud->EntraInRageMode();
  EXPECT_TRUE(Attivo(hud->labelRage));
  EXPECT_TRUE(hud->particelleEntraRageMode->IsPlaying());
  // Entering gives the full rate of 50, which the bar's fraction then scales: 0.5 gives 25.
  EXPECT_FLOAT_EQ(Effetti::Emissione(hud->particelleRageMode), 50);
  Secondi(0.5);
  EXPECT_FALSE(Attivo(hud->labelCombo));
  hud->AggiornaParticelleRageMode(0.5f);
  EXPECT_FLOAT_EQ(Effetti::Emissione(hud->particelleRageMode), 25);

  giocatore->isRageMode = false;
  // With the flag set, 0.8 would give 40. The flag is already down but InterrompiRageMode has not
  // run yet, so the zero comes from the flag alone.
  hud->AggiornaParticelleRageMode(0.8f);
  EXPECT_FLOAT_EQ(Effetti::Emissione(hud->particelleRageMode), 0);  // not in rage mode: none
  hud->InterrompiRageMode();
  Secondi(0.5);
  EXPECT_TRUE(Attivo(hud->labelCombo));
  EXPECT_FALSE(Attivo(hud->labelRage));
  EXPECT_FLOAT_EQ(Effetti::Emissione(hud->particelleRageMode), 0);
}

TEST_F(InterfacciaTest, TheStartFadeLeavesOnlyAfterASceneReload) {
  hud->Inizializza(false);
  EXPECT_FALSE(hud->faderIniziale->GetGameObject()->ActiveSelf());
  hud->Inizializza(true);
  EXPECT_TRUE(hud->faderIniziale->GetGameObject()->ActiveSelf());
  // The same call both shows the fader and starts its exit; the second that follows must end with
  // its object switched off.
  EXPECT_TRUE(hud->faderIniziale->isDisappearing);
  Secondi(1);
  EXPECT_FALSE(hud->faderIniziale->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace vc
