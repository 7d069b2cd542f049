#include "play/TutorialLivello.h"

#include "engine/Log.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "play/DatiTutorial.h"
#include "play/Tutorial.h"

namespace vc {

void TutorialLivello::Appari(const DatiTutorial* dati, Tutorial* scheda) {
  ControllerLivello& c = livello_;
  Giocatore* g = c.giocatore.Get();
  Tutorial* card = scheda ? scheda : c.tutorial.Get();
  // Without a card or its data nothing could ever close it again: the game would stay frozen.
  if (!dati || !card || !g) {
    Debug::LogWarning("ControllerLivello: tutorial senza dati o senza scheda, ignorato");
    return;
  }
  // A card opened over another one replaces its state, but the moves from
  // before the first card and the time scale it froze are kept: copied again
  // they would be the first card's moves and a time scale of 0, and closing
  // would leave the game frozen for good.
  const bool giaAperto = c.isTutorialAttivo;
  g->SetCanTap(false);
  if (!giaAperto) c.mosseConsentiteIniziali = g->mosseConsentite;
  g->mosseConsentite = dati->mosseConsentite;
  c.mosseConsentiteTutorial = dati->mosseConsentite;
  c.comandoNecessarioTutorial = dati->comandoPerProseguire;
  c.isTutorialAttivo = true;
  c.isTutorialSkippabile = false;
  g->CancellaComandoInCoda();
  // A card opened over another one of the other kind takes its place on screen too.
  Tutorial* precedente = c.tutorialAperto.Get();
  if (giaAperto && precedente && precedente != card) precedente->Scompari();
  c.tutorialAperto.Reset(card);
  card->Appari(*dati);
  if (giaAperto)
    g->CancellaComandoInCoda();
  else
    c.BloccaTempo();
}

void TutorialLivello::Completa(bool cancellato) {
  ControllerLivello& c = livello_;
  // A second close (a death right after the button) would restore a stale time scale.
  if (!c.isTutorialAttivo) return;
  c.isTutorialAttivo = false;
  Giocatore* g = c.giocatore.Get();
  if (!cancellato && g) g->mosseConsentite = c.mosseConsentiteIniziali + c.mosseConsentiteTutorial;
  c.SbloccaTempo();
  Tutorial* card = c.tutorialAperto.Get();
  c.tutorialAperto.Reset();
  if (card) {
    card->Scompari();
  } else {
    // The card is gone (its scene object destroyed): what it would have given back still comes back.
    c.isTutorialSkippabile = false;
    if (g) g->SetCanTap(true);
  }
}

}  // namespace vc
