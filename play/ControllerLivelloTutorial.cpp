// The level controller's tutorial cards. Opening a card forbids taps,
// remembers the climber's moves, gives it the card's moves and freezes the
// game (time scale 0); the card (Tutorial) becomes closable after one second
// of real time. A matching command (through Giocatore::AggiungiComandoInCoda)
// or the card's button completes it: the moves before and the card's moves
// are merged by OR, time comes back. A death cancels the card: time comes
// back but nothing is merged, so the card's moves stay.
#include "engine/Log.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "play/DatiTutorial.h"
#include "play/Tutorial.h"

namespace vc {

void ControllerLivello::AppariTutorial(const DatiTutorial* dati) {
  Giocatore* g = giocatore.Get();
  Tutorial* card = tutorial.Get();
  // Without a card or its data nothing could ever close it again: the game would stay frozen.
  if (!dati || !card || !g) {
    Debug::LogWarning("ControllerLivello: tutorial senza dati o senza scheda, ignorato");
    return;
  }
  // A card opened over another one replaces its state, but the moves from
  // before the first card and the time scale it froze are kept: copied again
  // they would be the first card's moves and a time scale of 0, and closing
  // would leave the game frozen for good.
  const bool giaAperto = isTutorialAttivo;
  g->SetCanTap(false);
  if (!giaAperto) mosseConsentiteIniziali = g->mosseConsentite;
  g->mosseConsentite = dati->mosseConsentite;
  mosseConsentiteTutorial = dati->mosseConsentite;
  comandoNecessarioTutorial = dati->comandoPerProseguire;
  isTutorialAttivo = true;
  isTutorialSkippabile = false;
  g->CancellaComandoInCoda();
  card->Appari(*dati);
  if (giaAperto)
    g->CancellaComandoInCoda();
  else
    BloccaTempo();
}

void ControllerLivello::TutorialCompleto(bool cancellato) {
  // A second close (a death right after the button) would restore a stale time scale.
  if (!isTutorialAttivo) return;
  isTutorialAttivo = false;
  Giocatore* g = giocatore.Get();
  if (!cancellato && g) g->mosseConsentite = mosseConsentiteIniziali + mosseConsentiteTutorial;
  SbloccaTempo();
  if (Tutorial* card = tutorial.Get()) {
    card->Scompari();
  } else {
    // The card is gone (its scene object destroyed): what it would have given back still comes back.
    isTutorialSkippabile = false;
    if (g) g->SetCanTap(true);
  }
}

void ControllerLivello::TutorialTapToClimb() { AppariTutorial(datiTutorialTapToClimb); }
void ControllerLivello::TutorialTapToHang() { AppariTutorial(datiTutorialTapToHang); }
void ControllerLivello::TutorialSwipeToSwap() { AppariTutorial(datiTutorialSwipeToSwap); }
void ControllerLivello::TutorialTapToShoot() { AppariTutorial(datiTutorialTapToShoot); }
void ControllerLivello::TutorialBreakEnergySphere() { AppariTutorial(datiTutorialBreakEnergySphere); }
void ControllerLivello::TutorialDontTapToExplode() { AppariTutorial(datiTutorialDontTapToExplode); }

}  // namespace vc
