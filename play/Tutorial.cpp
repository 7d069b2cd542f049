/*
 * Takes a tutorial card through opening, a locked interval, unlocking and closing. Appari fills
 * the card, blocks input and starts Mostra, which waits, marks the card skippable on the level
 * controller and opens one way to close it. isInAttesa, set in Appari, decides which way: the
 * button or a gesture in the game. Scompari cancels a pending Mostra and undoes the locks.
 */
#include "play/Tutorial.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Bottone.h"
#include "framework/Transizione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "play/DatiTutorial.h"
#include "render/Animator.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Text.h"

namespace vc {

namespace {

Giocatore* Climber(ControllerLivello* c) { return c ? c->giocatore.Get() : nullptr; }

// Three pairs are used: false/true while locked, true/true when the button is armed, false/false
// when touches should reach the game.
void Interazione(CanvasGroup* gruppo, bool interattivo, bool bloccaTocchi) {
  if (!gruppo) return;
  gruppo->SetInteractable(interattivo);
  gruppo->SetBlocksRaycasts(bloccaTocchi);
}

void AbilitaBottone(Bottone* bottone, bool attivo) {
  if (!bottone) return;
  if (attivo) {
    // Needed because Appari switches the button's object off for a card that closes by gesture.
    bottone->GetGameObject()->SetActive(true);
    bottone->AttivaInterazione();
    bottone->Attiva();
  } else {
    bottone->DisattivaInterazione();
    bottone->Disattiva(true);
  }
}

}  // namespace

void Tutorial::Appari(const DatiTutorial& dati) {
  // The gesture alone cannot close a card that lists none: such a card waits for its button.
  isInAttesa = dati.modalitaAttesa || dati.comandoPerProseguire.empty();
  if (!dati.modalitaAttesa && dati.comandoPerProseguire.empty())
    Debug::LogWarning("Tutorial: scheda senza comandi per proseguire, aspetta il bottone");
  if (transizione)
    transizione->Appari();
  else
    TransizioneExtensionMethod::Appari(GetGameObject());

  Interazione(canvasGroup, false, true);
  AbilitaBottone(bottoneSkipTutorial, false);
  if (bottoneSkipTutorial && !isInAttesa) bottoneSkipTutorial->GetGameObject()->SetActive(false);
  if (scritta) scritta->SetText(dati.scritta.GetStringaTradotta());
  if (animazione)
    if (const char* trigger = TriggerDitoTutorial(dati.animazioneDito)) animazione->SetTrigger(trigger);

  // Without this, the wait of an earlier Appari could end during the new card and unlock it too
  // soon.
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(Mostra());
}

Routine Tutorial::Mostra() {
  co_await WaitRealtime{attesaPrimaDiChiudere};
  // The only wait is over, so Scompari has nothing left to stop.
  routine_ = {};
  ControllerLivello* c = controllerLivello.Get();
  // The tutorial may have ended during the wait; nothing is unlocked then.
  if (!c || !c->isTutorialAttivo) co_return;
  c->isTutorialSkippabile = true;
  Giocatore* g = Climber(c);
  // A gesture made while the card could not close yet is not carried out later under the frozen clock.
  if (g) g->CancellaComandoInCoda();
  if (isInAttesa) {
    AbilitaBottone(bottoneSkipTutorial, true);
    Interazione(canvasGroup, true, true);
  } else {
    if (g) g->SetCanTap(true);
    Interazione(canvasGroup, false, false);
  }
}

void Tutorial::Scompari() {
  if (routine_) {
    StopRoutine(routine_);
    routine_ = {};
  }
  ControllerLivello* c = controllerLivello.Get();
  // A waiting card reaches this point without Mostra having given taps back, so it is done here
  // for both kinds.
  if (Giocatore* g = Climber(c)) g->SetCanTap(true);
  if (c) c->isTutorialSkippabile = false;
  Interazione(canvasGroup, false, false);
  AbilitaBottone(bottoneSkipTutorial, false);
  if (transizione)
    transizione->Scompari();
  else
    TransizioneExtensionMethod::Scompari(GetGameObject());
}

void Tutorial::BottoneSkipPremuto() {
  ControllerLivello* c = controllerLivello.Get();
  // Presses before Mostra has unlocked the card are ignored.
  if (c && c->isTutorialAttivo && c->isTutorialSkippabile) c->TutorialCompleto(false);
}

}  // namespace vc
