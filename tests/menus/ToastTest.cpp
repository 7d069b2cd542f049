// Toasts from the game controller's pool: the slide in, the stay on real
// time, the slide out and the return to the pool, the two places, two toasts
// at once, clearing them, and a pool with nothing free.
#include "menus/Toast.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/PoolSystem.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/TemplateShell.h"
#include "shell/Controller.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Drives toasts through the controller and its pool, in engine frames of 0.01 s. The fixture
// builds the shell on a reset engine, a test asks the controller for toasts, Secondi() moves time
// on, and Attivi() looks into the pool for the objects in use. Two stages are told apart: isAttivo
// turns false when a toast starts to leave, while its object stays active until the slide out
// ends.
constexpr double kDt = 1.0 / 100.0;

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    controller = GameObject::Create("Controller")->AddComponent<Controller>();
    TemplateShell::Costruisci(controller);
    Engine::Frame(kDt);
    dati.scritta.listaTraduzioni = {Traduzione(SystemLanguage::English)};
    dati.scritta.listaTraduzioni[0].testo = "Level 2 unlocked";
  }
  void TearDown() override {
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
  static void Secondi(double s) {
    // The 0.5 rounds to the nearest frame, since a quotient just under a whole number would lose
    // one when cut to int; 2.7 s gives 270 frames.
    for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  std::vector<Toast*> Attivi() const {
    std::vector<Toast*> out;
    // The result follows the pool's order, which the tests index by, and includes a toast still
    // sliding out because its object is active.
    for (const Ref<GameObject>& r : controller->poolToast->oggettiPool)
      if (GameObject* go = r.Get(); go && go->ActiveSelf()) out.push_back(go->GetComponent<Toast>());
    return out;
  }
  static float Y(const RectTransform* rt) { return rt->GetTransform()->Position().y; }
  static float Y(const Toast* t) { return t->GetTransform()->Position().y; }

  Controller* controller = nullptr;
  DatiToast dati;
};

TEST_F(ToastTest, ADefaultToastSlidesInStaysThreeSecondsSlidesOutAndGoesBackToThePool) {
  const OpzioniToast& o = controller->opzioniToast;
  controller->Toast(dati);
  ASSERT_EQ(Attivi().size(), 1u);
  Toast* t = Attivi()[0];
  EXPECT_NEAR(Y(t), Y(o.posizioneAltoNascosto), 0.5f);  // starts hidden at the top (the data's default)
  EXPECT_EQ(t->scritta->GetText(), "Level 2 unlocked");
  EXPECT_TRUE(t->scritta->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(t->icona->GetGameObject()->ActiveSelf());

  // Half of the 0.2 s slide, so the toast must be clear of both ends.
  Secondi(0.1);
  EXPECT_LT(Y(t), Y(o.posizioneAltoNascosto) - 1.0f);
  EXPECT_GT(Y(t), Y(o.posizioneAlto) + 1.0f);  // on its way
  Secondi(0.15);
  EXPECT_NEAR(Y(t), Y(o.posizioneAlto), 0.5f);  // in within 0.2 s
  Secondi(2.7);
  EXPECT_TRUE(t->isAttivo);
  EXPECT_NEAR(Y(t), Y(o.posizioneAlto), 0.5f);  // still shown just before 3 s
  Secondi(0.1);
  EXPECT_FALSE(t->isAttivo);  // 3 s of real time: leaving
  EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
  // This brings the total to about 3.3 s and the next wait to 3.55 s, on either side of the slide
  // out's end near 3.4 s.
  Secondi(0.25);
  EXPECT_TRUE(t->GetGameObject()->ActiveSelf());  // the slide out takes 0.4 s
  Secondi(0.25);
  EXPECT_FALSE(t->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Attivi().empty());
}

// Scaled time stands still at scale 0, so a toast timed by it would not move or leave; the checks
// fall at 0.3, 1.1 and 1.6 s against a stay of 1 s.
TEST_F(ToastTest, WithTheGamePausedAToastStillShowsLeavesAndFreesItsObject) {
  Time::SetTimeScale(0.0f);
  controller->Toast(dati, 1.0f);
  Toast* t = Attivi().at(0);
  Secondi(0.3);
  EXPECT_NEAR(Y(t), Y(controller->opzioniToast.posizioneAlto), 0.5f);
  Secondi(0.8);
  EXPECT_FALSE(t->isAttivo);
  Secondi(0.5);
  EXPECT_FALSE(t->GetGameObject()->ActiveSelf());
  Time::SetTimeScale(1.0f);
}

TEST_F(ToastTest, TwoToastsBackToBackShowFromTwoPoolObjectsAtTheirOwnPlaces) {
  controller->Toast(dati);
  DatiToast basso = dati;
  basso.orientamentoDefault = TipoToast::Basso;
  basso.icona = "Stella";
  controller->Toast(basso);
  const std::vector<Toast*> attivi = Attivi();
  ASSERT_EQ(attivi.size(), 2u);
  EXPECT_NE(attivi[0]->GetGameObject(), attivi[1]->GetGameObject());
  Secondi(0.3);
  EXPECT_NEAR(Y(attivi[0]), Y(controller->opzioniToast.posizioneAlto), 0.5f);
  EXPECT_NEAR(Y(attivi[1]), Y(controller->opzioniToast.posizioneBasso), 0.5f);
  // A toast with an icon shows its text in scrittaIcona and hides the plain scritta.
  EXPECT_TRUE(attivi[1]->icona->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(attivi[1]->scrittaIcona->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(attivi[1]->scritta->GetGameObject()->ActiveSelf());
  // The given place wins over the data's default.
  controller->Toast(dati, 3.0f, TipoToast::Basso);
  EXPECT_EQ(Attivi().size(), 3u);
  EXPECT_EQ(Attivi()[2]->Direzione(), TipoToast::Basso);

  // Clearing marks the toasts as leaving at once, but their objects stay active for the slide out,
  // hence the wait of 0.5 s.
  controller->TogliToastAttivi();
  for (Toast* t : Attivi()) EXPECT_FALSE(t->isAttivo);
  Secondi(0.5);
  EXPECT_TRUE(Attivi().empty());
  EXPECT_EQ(controller->ToastAttivi(), 0);
}

TEST_F(ToastTest, APoolWithNothingFreeAndNoRoomShowsNoToast) {
  controller->poolToast->canExpand = false;
  for (int i = 0; i < controller->poolToast->numeroOggetti; ++i) controller->Toast(dati);
  // The capture starts once the pool is full, so the message has to come from the refused request.
  LogCapture log;
  controller->Toast(dati);
  EXPECT_EQ(static_cast<int>(Attivi().size()), controller->poolToast->numeroOggetti);
  EXPECT_TRUE(log.ContainsSubstring("nessun toast libero"));
}

}  // namespace
}  // namespace vc
