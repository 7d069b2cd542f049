// Round buttons: the daily button's look for each goal state and mode, a
// collected diamond credited once, the shop badge, and buttons without their
// optional parts.
#include "menus/BottoneRotondo.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/ui/Image.h"
#include "shell/Controller.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

// Each test gets a daily button with its optional parts bound, on a freshly reset engine and a
// blank save record. SetUp runs no frame, so a test can still choose the mode, the button type and
// the goal states before the first Engine::Frame puts them on screen.
class BottoneRotondoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    controller = Controller::Instance();
    controller->salvataggio = SalvataggioVerticora{};
    controller->salvataggio.isVergine = false;  // a saved record: a first save would start it afresh
    GameObject* radice = GameObject::Create("BottoneRotondo");
    bottone = radice->AddComponent<BottoneRotondo>();
    badge = GameObject::Create("Badge", radice->GetTransform());
    // Badge and text start hidden, so finding either one active later shows that the button turned
    // it on.
    badge->SetActive(false);
    scritta = GameObject::Create("ComeBackTomorrow", radice->GetTransform());
    scritta->SetActive(false);
    sfondo = GameObject::Create("Sfondo", radice->GetTransform())->AddComponent<Image>();
    diamante = GameObject::Create("Diamante", radice->GetTransform())->AddComponent<Image>();
    bottone->badge.Reset(badge);
    bottone->scrittaComeBackTomorrow.Reset(scritta);
    bottone->sfondo.Reset(sfondo);
    bottone->diamante.Reset(diamante);
    bottone->tipoBottone = BottoneRotondo::TipoBottone::DailyReward;
  }
  void TearDown() override { Engine::ResetForTests(); }

  // Returns a reference into the save record, so tests both set and check goals through it. A mode
  // other than Arcade or Race falls back to the story goal.
  StatoDailyReward& Stato(Modalita m) {
    ProgressoDailyReward& d = controller->salvataggio.dailyReward;
    return m == Modalita::Arcade ? d.arcade : m == Modalita::Race ? d.race : d.story;
  }

  Controller* controller = nullptr;
  BottoneRotondo* bottone = nullptr;
  GameObject* badge = nullptr;
  GameObject* scritta = nullptr;
  Image* sfondo = nullptr;
  Image* diamante = nullptr;
};

TEST_F(BottoneRotondoTest, TheDailyButtonShowsItsOwnModesGoalOnItsFirstFrame) {
  struct Caso {
    Modalita modalita;
    StatoDailyReward stato;
    bool badge, diamanteVisibile, diamanteGrigio, sfondoGrigio, scritta;
  };
  // A goal to do shows the badge and a grey diamond, a waiting diamond shows in colour, and a
  // completed goal swaps both for the text on a grey background.
  const Caso casi[] = {
      {Modalita::Story, StatoDailyReward::DaFare, true, true, true, false, false},
      {Modalita::Arcade, StatoDailyReward::DaRitirareDiamante, true, true, false, false, false},
      {Modalita::Race, StatoDailyReward::Completata, false, false, false, true, true},
  };
  for (const Caso& c : casi) {
    // Starts each row from new objects: the reset drops the previous row's button, and the
    // fixture's pointers are set again. Without it, the second row would begin from a button that
    // has already had its first frame.
    SetUp();
    bottone->modalita = c.modalita;
    // The other modes hold a state that would look different: the button must read its own.
    const StatoDailyReward altro = c.stato == StatoDailyReward::DaFare ? StatoDailyReward::Completata : StatoDailyReward::DaFare;
    // The order matters: all three modes get the other state, then the tested one is overwritten.
    // In the Story row, Story ends as DaFare while Arcade and Race hold Completata.
    for (Modalita m : {Modalita::Story, Modalita::Arcade, Modalita::Race}) Stato(m) = altro;
    Stato(c.modalita) = c.stato;
    Engine::Frame(1.0 / 60.0);
    SCOPED_TRACE(static_cast<int>(c.modalita));
    EXPECT_EQ(badge->ActiveSelf(), c.badge);
    EXPECT_EQ(diamante->GetGameObject()->ActiveSelf(), c.diamanteVisibile);
    EXPECT_EQ(diamante->GetColor() == bottone->coloreDiamanteGrayed, c.diamanteGrigio);
    EXPECT_EQ(sfondo->GetColor() == bottone->coloreSfondoGrayed, c.sfondoGrigio);
    EXPECT_EQ(scritta->ActiveSelf(), c.scritta);
  }
}

TEST_F(BottoneRotondoTest, AWaitingDiamondIsCollectedOnceAndTheButtonGreysOut) {
  bottone->modalita = Modalita::Arcade;
  Stato(Modalita::Arcade) = StatoDailyReward::DaRitirareDiamante;
  // Starting from 4 rather than 0 shows that the press adds one diamond to the balance instead of
  // setting it.
  controller->salvataggio.diamanti = 4;
  Engine::Frame(1.0 / 60.0);
  ASSERT_TRUE(badge->ActiveSelf());

  bottone->Premuto();
  EXPECT_EQ(controller->salvataggio.diamanti, 5);
  EXPECT_EQ(Stato(Modalita::Arcade), StatoDailyReward::Completata);
  // Only the button's own mode may change; Story keeps the state it had in the blank record.
  EXPECT_EQ(Stato(Modalita::Story), StatoDailyReward::DaFare);
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_TRUE(scritta->ActiveSelf());

  bottone->Premuto();  // a completed goal does nothing more
  EXPECT_EQ(controller->salvataggio.diamanti, 5);
}

TEST_F(BottoneRotondoTest, AGoalStillToDoCreditsNothingAndAMissingDialogIsHarmless) {
  // The story goal is not set here: the test relies on a blank record starting at DaFare with no
  // diamonds.
  bottone->modalita = Modalita::Story;
  Engine::Frame(1.0 / 60.0);
  bottone->Premuto();  // no dialog bound: nothing to open
  EXPECT_EQ(controller->salvataggio.diamanti, 0);
  EXPECT_EQ(Stato(Modalita::Story), StatoDailyReward::DaFare);
}

TEST_F(BottoneRotondoTest, TheShopBadgeShowsOwnedDiamondsUntilPressed) {
  for (int diamanti : {0, 3}) {
    SetUp();
    // The type must change before the first frame, because SetUp leaves a daily button.
    bottone->tipoBottone = BottoneRotondo::TipoBottone::Shop;
    controller->salvataggio.diamanti = diamanti;
    Engine::Frame(1.0 / 60.0);
    EXPECT_EQ(badge->ActiveSelf(), diamanti > 0);
    bottone->Premuto();
    EXPECT_FALSE(badge->ActiveSelf());
    // The press clears the badge but spends nothing: 3 diamonds stay 3.
    EXPECT_EQ(controller->salvataggio.diamanti, diamanti);
  }
}

TEST_F(BottoneRotondoTest, AButtonWithoutItsPartsStillWorks) {
  // Only the button's references are cleared; the objects themselves stay in the scene.
  bottone->badge.Reset(nullptr);
  bottone->sfondo.Reset(nullptr);
  bottone->diamante.Reset(nullptr);
  bottone->scrittaComeBackTomorrow.Reset(nullptr);
  Stato(Modalita::Story) = StatoDailyReward::DaRitirareDiamante;
  Engine::Frame(1.0 / 60.0);
  bottone->Premuto();
  EXPECT_EQ(controller->salvataggio.diamanti, 1);
  // With no badge bound, asking for a notification must simply pass.
  bottone->SetNotifica(true);
  bottone->tipoBottone = BottoneRotondo::TipoBottone::Personalizzato;
  bottone->Premuto();
  EXPECT_EQ(controller->salvataggio.diamanti, 1);
}

}  // namespace
}  // namespace vc
