/*
 * Presents the result of an arcade run and, after some falls, offers to continue it for a rewarded
 * advert. OnCreazione copies the score and hides the blocks; Start then launches
 * RoutinePresentazione, which brings them in one after another. An accepted offer goes from
 * ModaleCerto to the advert and on to Rinato, which resumes the run and removes this screen. The
 * home, shop and retry buttons leave through the shared menu actions or a scene change.
 */
#include "menus/MenuPostArcade.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "framework/Transizione.h"
#include "menus/CondivisioneRisultato.h"
#include "menus/ControllerMenu.h"
#include "menus/KitMenu.h"
#include "menus/Modale.h"
#include "meta/AdManager.h"
#include "play/ControllerLivello.h"
#include "presentation/GestoreMateriali.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/PolaroidShare.h"
#include "services/StringaTradotta.h"
#include "shell/Controller.h"
#include "shell/IControllerMenu.h"

#include <algorithm>

namespace vc {

// All four conditions must hold, and a run of exactly metriMinimiRinascita metres is long enough.
bool MenuPostArcade::PuoRinascere(bool isRinato, TipoMorte tipoMorte, int metriPercorsi, bool advertPronto) {
  return !isRinato && tipoMorte == TipoMorte::Caduta && metriPercorsi >= metriMinimiRinascita && advertPronto;
}

std::string MenuPostArcade::TestoRinascita(const std::string& parteUno, int metriMancanti, const std::string& parteDue) {
  // With a record of 120 and a run of 95 the text shows 25 in bold. A run beyond the record would
  // give a negative number, so it is held at 0.
  return parteUno + " <b>" + std::to_string(std::max(0, metriMancanti)) + "</b> " + parteDue;
}

void MenuPostArcade::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (GestoreMateriali::IsCreato()) GestoreMateriali::Instance()->ResettaMaterialeMenu();
  controllerLivello = GameObject::FindObjectOfType<ControllerLivello>();
  // The blocks start hidden so that each can make its own entrance later in RoutinePresentazione.
  if (gruppoPunteggio) gruppoPunteggio->GetGameObject()->SetActive(false);
  if (gruppoInferiore) gruppoInferiore->GetGameObject()->SetActive(false);
  if (gruppoSuperiore) gruppoSuperiore->GetGameObject()->SetActive(false);
  if (bloccoNewRecord) bloccoNewRecord->GetGameObject()->SetActive(false);
  if (bloccoYourBest) bloccoYourBest->GetGameObject()->SetActive(false);
  // Stays active during the entrances; the presentation switches it off as its last visible step.
  if (intercettatore) intercettatore->SetActive(true);
  metri = controllerLivello ? controllerLivello->metriPercorsi : 0;
  record = controller ? controller->salvataggio.recordArcade : 0;
  isNuovoRecord = controllerLivello && controllerLivello->risultatiArcade.risultato == RisultatoArcade::NewRecord;
  if (scrittaPunteggio) scrittaPunteggio->SetText(std::to_string(metri) + " m");
  if (scrittaPunteggioRecord) scrittaPunteggioRecord->SetText(std::to_string(record) + " m");
}

void MenuPostArcade::Start() {
  MenuInterfaccia::Start();
  // The base protects only OnCreazione from running twice, so this flag keeps a second Start from
  // launching a second presentation.
  if (avviato_) return;
  avviato_ = true;
  StartRoutine(RoutinePresentazione());
}

Routine MenuPostArcade::RoutinePresentazione() {
  // The waits use real time, so the sequence keeps its pace whatever the game's time scale is.
  co_await WaitRealtime{1.0f};
  if (gruppoPunteggio) gruppoPunteggio->Appari();
  co_await WaitRealtime{0.5f};
  if (isNuovoRecord) {
    if (suonoNewRecord) AudioManagerExtensionMethod::Play(suonoNewRecord);
    // The sound starts 2.1 seconds ahead of the block it announces.
    co_await WaitRealtime{2.1f};
    if (bloccoNewRecord) bloccoNewRecord->Appari();
  } else {
    if (bloccoYourBest) bloccoYourBest->Appari();
    if (suonoMeh) AudioManagerExtensionMethod::Play(suonoMeh);
    co_await WaitRealtime{0.2f};
    // Asked just before the offer, because the answer decides whether it is made. A new record
    // never gets here, so it brings no offer.
    const bool pronto = AdManager::IsCreato() && AdManager::Instance()->CheckRewardedAd();
    if (controllerLivello &&
        PuoRinascere(controllerLivello->isRinato, controllerLivello->tipoMorte, controllerLivello->metriPercorsi, pronto))
      OffriRinascita();
  }
  // Started without being awaited, so it runs alongside the entrances that follow.
  StartRoutine(CondivisioneRisultato::Entra(polaroid, controllerLivello, bloccoPunteggio, posizioneFinaleBloccoPunteggio,
                                            intercettatore));
  co_await WaitRealtime{0.2f};
  if (gruppoSuperiore) gruppoSuperiore->Appari();
  if (gruppoInferiore) {
    gruppoInferiore->Appari();
    // Lasts as long as the group's entry animation, so the intercettatore goes only once the lower
    // group has settled.
    co_await WaitRealtime{gruppoInferiore->animazioneEntrata.TempoAnimazioneTotale()};
  }
  if (intercettatore) intercettatore->SetActive(false);
  presentazioneFinita = true;
}

void MenuPostArcade::OffriRinascita() {
  if (isRinascitaOfferta || !modaleRewardedAd) return;
  // Set once and never cleared, so a screen makes the offer at most once, even after a refusal.
  isRinascitaOfferta = true;
  modaleRewardedAd->ImpostaModale(datiModaleRinasci);
  if (modaleRewardedAd->scrittaSottotitolo) {
    // Rich text is switched on because the sentence carries bold tags around the number.
    modaleRewardedAd->scrittaSottotitolo->SetSupportRichText(true);
    modaleRewardedAd->scrittaSottotitolo->SetText(TestoRinascita(KitMenu::Testo(stringaModaleRinasciParteUno),
                                                                 record - metri,
                                                                 KitMenu::Testo(stringaModaleRinasciParteDue)));
  }
  modaleRewardedAd->Apri();
}

void MenuPostArcade::ModaleCerto() {
  if (isAttesaAdvert || !controller) return;
  // Further presses on yes are ignored while an advert is pending; both outcomes clear this again.
  isAttesaAdvert = true;
  // A weak reference, since the advert may answer after this screen has been destroyed.
  Ref<MenuPostArcade> self(this);
  controller->ShowRewardedAd(
      [self] {
        if (MenuPostArcade* m = self.Get()) m->Rinato();
      },
      [self] {
        // Skipped, failed or none to show: the offer stays, and its yes button works again.
        if (MenuPostArcade* m = self.Get()) m->isAttesaAdvert = false;
        Debug::Log("MenuPostArcade: nessuna rinascita, l'annuncio non è andato a buon fine");
      });
}

// The run resumes first, then the modal and the screen leave with touches switched off, so no tap
// lands in between.
void MenuPostArcade::Rinato() {
  isAttesaAdvert = false;
  if (controllerLivello) controllerLivello->Rinasci();
  if (modaleRewardedAd) modaleRewardedAd->Chiudi();
  // The hand-over runs on the level controller: this screen goes away during it.
  if (IControllerMenu* router = IControllerMenu::Attivo()) router->SetInterazione(false);
  Esci(true);
  if (controllerLivello)
    OrvelTween::DelayedCall(controllerLivello, [] {
      // Uses nothing of this screen and looks the router up afresh, as 0.19 seconds later either
      // may be gone. The delay ignores the time scale, so touches return even in a paused game.
      if (IControllerMenu* router = IControllerMenu::Attivo()) router->SetInterazione(true);
    }, 0.19f)->SetIgnoreTimeScale();
  else if (IControllerMenu* router = IControllerMenu::Attivo())
    router->SetInterazione(true);
}

void MenuPostArcade::ModaleNo() {
  if (modaleRewardedAd) modaleRewardedAd->Chiudi();
}

void MenuPostArcade::PremiHome() { TornaAllaHome(Modalita::Arcade); }

void MenuPostArcade::PremiShop() { ApriShopSopra(); }

void MenuPostArcade::PremiRiprova() {
  // Refused while screens are changing, so a quick second tap does not ask for another scene
  // change.
  if (!IsInterazioneAttiva() || !controller) return;
  controller->CambiaScena(TipoMenu::Arcade);
}

}  // namespace vc
