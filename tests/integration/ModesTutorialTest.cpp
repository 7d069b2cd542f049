// Tutorial cards in the "Gioco" scene: the frozen game, the second before a
// card can close, closing by the expected gesture (which is carried out too)
// or by the button, the moves merged by OR, a death cancelling the card, and
// a card opened over another one.
#include "framework/Bottone.h"
#include "play/DatiTutorial.h"
#include "play/DitoTutorial.h"
#include "play/Tutorial.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Text.h"
#include "tests/integration/ModesFixture.h"

namespace vc::test {
namespace {

class ModesTutorialTest : public ModesTest {
 protected:
  // A plain story level where the climber may do nothing until a card allows it.
  void Gioca() {
    mosseLivello = DatiMosseConsentite();
    mosseLivello.saliAttivo = mosseLivello.scambiaManiAttivo = mosseLivello.appendiAttivo = false;
    mosseLivello.sparaDestra = mosseLivello.sparaSinistra = false;
    Costruisci(Modalita::Story, Piana(30));
    card = controller->tutorial.Get();
    ASSERT_NE(card, nullptr);
  }
  void Swipe() { giocatore->AggiungiComandoInCoda(TipoComandoInput::SwipeRight); }
  Tutorial* card = nullptr;
};

TEST_F(ModesTutorialTest, ACardFreezesTheGameAndItsGestureInTheFirstSecondNeitherClosesItNorRunsLater) {
  Gioca();
  controller->TutorialTapToClimb();
  ASSERT_TRUE(controller->isTutorialAttivo);
  EXPECT_TRUE(card->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_FALSE(giocatore->canTap);
  EXPECT_TRUE(giocatore->mosseConsentite.saliAttivo);
  EXPECT_FALSE(giocatore->mosseConsentite.scambiaManiAttivo);
  EXPECT_EQ(card->scritta->GetText(), controller->datiTutorialTapToClimb->scritta.GetStringaTradotta());
  EXPECT_TRUE(card->canvasGroup->BlocksRaycasts());
  Frames(2);
  EXPECT_EQ(card->GetComponentInChildren<DitoTutorial>()->Gesto(), TipoAnimazioneDitoTutorial::Tap);

  Secondi(0.5);
  giocatore->Tap();
  Secondi(0.4);
  EXPECT_TRUE(controller->isTutorialAttivo);
  EXPECT_FALSE(controller->isTutorialSkippabile);
  Secondi(0.2);  // one second of real time: the card may close now
  EXPECT_TRUE(controller->isTutorialSkippabile);
  EXPECT_TRUE(giocatore->canTap);
  EXPECT_FALSE(card->canvasGroup->BlocksRaycasts());  // touches reach the game
  Secondi(1.0);
  EXPECT_FLOAT_EQ(Destra(), 10.0f);  // the early tap was not carried out under the frozen clock
  EXPECT_FLOAT_EQ(Sinistra(), 0.0f);
  EXPECT_TRUE(controller->isTutorialAttivo);
}

TEST_F(ModesTutorialTest, TheClosingGestureIsAlsoCarriedOutAndMovesMergeByOr) {
  Gioca();
  controller->TutorialTapToClimb();
  Secondi(1.1);
  Tap();  // closes the card, and climbs
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Sinistra(), 20.0f);
  EXPECT_TRUE(giocatore->mosseConsentite.saliAttivo);
  EXPECT_FALSE(giocatore->mosseConsentite.scambiaManiAttivo);
  Secondi(0.5);
  EXPECT_FALSE(card->GetGameObject()->ActiveInHierarchy());  // the disappear switched it off

  controller->TutorialSwipeToSwap();
  EXPECT_FALSE(giocatore->mosseConsentite.saliAttivo);  // only the card's moves while it is up
  Secondi(1.1);
  giocatore->Tap();  // not this card's gesture
  Frames(5);
  EXPECT_TRUE(controller->isTutorialAttivo);
  Swipe();
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_TRUE(giocatore->mosseConsentite.saliAttivo);
  EXPECT_TRUE(giocatore->mosseConsentite.scambiaManiAttivo);
  EXPECT_FALSE(giocatore->mosseConsentite.appendiAttivo);
}

TEST_F(ModesTutorialTest, ADeathCancelsTheCardWithoutMergingAndGivesTimeBack) {
  Gioca();
  controller->TutorialSwipeToSwap();
  Secondi(1.1);
  giocatore->Muori(TipoMorte::Caduta);  // a fall reaches the level controller on the next frame
  Frames(2);
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(controller->morti, 1);
  EXPECT_FALSE(giocatore->mosseConsentite.saliAttivo);  // the card's moves stay
  EXPECT_TRUE(giocatore->mosseConsentite.scambiaManiAttivo);
}

TEST_F(ModesTutorialTest, AWaitingCardClosesByItsButtonOnlyAfterItsSecond) {
  Gioca();
  controller->TutorialDontTapToExplode();
  Bottone* bottone = card->bottoneSkipTutorial;
  ASSERT_NE(bottone, nullptr);
  Secondi(0.5);
  card->BottoneSkipPremuto();
  EXPECT_TRUE(controller->isTutorialAttivo);
  Secondi(0.6);
  EXPECT_TRUE(bottone->IsInteractable());
  EXPECT_FALSE(giocatore->canTap);  // taps stay forbidden: only the button closes it
  EXPECT_TRUE(card->canvasGroup->BlocksRaycasts());
  giocatore->Tap();
  Frames(3);
  EXPECT_TRUE(controller->isTutorialAttivo);
  bottone->OnPointerDown();
  bottone->OnPointerUp();
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(giocatore->canTap);
  EXPECT_TRUE(giocatore->mosseConsentite.sparaDestra);  // granted by the card
}

TEST_F(ModesTutorialTest, ACardWithoutCommandsWaitsForItsButtonInsteadOfFreezingForever) {
  Gioca();
  DatiTutorial senzaComandi;  // not in wait mode, and no gesture could close it
  LogCapture log;
  controller->AppariTutorial(&senzaComandi);
  EXPECT_TRUE(log.Contains("Tutorial: scheda senza comandi per proseguire, aspetta il bottone"));
  Secondi(1.1);
  EXPECT_TRUE(card->isInAttesa);
  EXPECT_TRUE(card->bottoneSkipTutorial->IsInteractable());
  card->BottoneSkipPremuto();
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ModesTutorialTest, ACardOverAnotherKeepsTheFirstsMovesAndTheTimeItFroze) {
  Gioca();
  controller->TutorialTapToClimb();
  Secondi(0.3);
  controller->TutorialSwipeToSwap();  // a second card before the first was closed
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Secondi(1.1);
  Swipe();
  EXPECT_FALSE(controller->isTutorialAttivo);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(giocatore->mosseConsentite.saliAttivo);  // the level's moves, plus the card that closed
  EXPECT_TRUE(giocatore->mosseConsentite.scambiaManiAttivo);
}

TEST_F(ModesTutorialTest, ALevelEventOpensTheCardAtItsRung) {
  mosseLivello = DatiMosseConsentite();
  Costruisci(Modalita::Story, Piana(30));
  controller->eventiLivelloPiolo = {EventoLivelloRuntime(EventoLivello{4, "TutorialSwipeToSwap"})};
  controller->hasEventiPiolo = true;
  Tap();
  Tap();
  EXPECT_FALSE(controller->isTutorialAttivo);
  Tap();  // the midpoint (35) reaches rung 4's height less one rung, 30
  EXPECT_TRUE(controller->isTutorialAttivo);
  EXPECT_EQ(controller->comandoNecessarioTutorial,
            (std::vector<TipoComandoInput>{TipoComandoInput::SwipeRight, TipoComandoInput::SwipeLeft}));
}

}  // namespace
}  // namespace vc::test
