/*
 * Plays the result of a story level: creation reads the stars and the level number, the first
 * Start runs the star sequence, and the buttons load a level by number. RoutineStelle owns the
 * whole order of the show, from the stars to the button bars, then the blocker's removal and the
 * unlock toasts. `numeroLivello` ties creation to the buttons: at 0 or below, retry and next level
 * do nothing. AccendiStelleProva restarts the sequence through the handle kept in
 * `routineStelle_`.
 */
#include "menus/MenuPostStory.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "framework/Transizione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "menus/ControllerMenu.h"
#include "play/ControllerLivello.h"
#include "presentation/GestoreMateriali.h"
#include "presentation/IncavoStella.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "shell/Controller.h"

#include <string>

namespace vc {

std::vector<int> MenuPostStory::CarteSbloccate(const std::vector<DatiSchedaCaroselloMain>& carte, int prima, int ora) {
  std::vector<int> indici;
  // With a threshold of 10, going from 8 to 11 stars returns the card, and so does landing exactly
  // on 10; starting from 10 does not, as it was already open. Cards with a threshold of 0 or less
  // never count as unlocked.
  for (size_t i = 0; i < carte.size(); ++i)
    if (carte[i].stelleNecessarie > 0 && ora >= carte[i].stelleNecessarie && prima < carte[i].stelleNecessarie)
      indici.push_back(static_cast<int>(i));
  return indici;
}

void MenuPostStory::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (GestoreMateriali::IsCreato()) GestoreMateriali::Instance()->ResettaMaterialeMenu();
  controllerLivello = GameObject::FindObjectOfType<ControllerLivello>();
  if (controllerLivello) {
    stelleOttenute = controllerLivello->risultatiStory.stelleOttenute;
    stellePrima = controllerLivello->risultatiStory.stelleCheAvevaPrimaDiFinireIlLivello;
  } else {
    Debug::LogWarning("MenuPostStory: nessun controller del livello");
  }
  if (controller) {
    const Livello* livello = controllerLivello ? controllerLivello->LivelloCorrente() : nullptr;
    numeroLivello = controller->GetNumeroLivello(livello);
    if (scrittaLivello) scrittaLivello->SetText(std::to_string(numeroLivello));
    // A level whose number is not positive counts as the last one too, since there is no next
    // number to load from it.
    const bool ultimo = numeroLivello <= 0 || numeroLivello >= controller->NumeroLivelliStoria();
    if (pulsantePlay && ultimo) pulsantePlay->SetActive(false);
  }
  if (gruppoInferiore) gruppoInferiore->GetGameObject()->SetActive(false);
  if (gruppoSuperiore) gruppoSuperiore->GetGameObject()->SetActive(false);
  if (diamante) diamante->GetGameObject()->SetActive(false);
  if (labelPerfetto) labelPerfetto->SetActive(false);
  if (intercettatore) intercettatore->SetActive(true);
}

void MenuPostStory::Start() {
  MenuInterfaccia::Start();
  if (avviato_) return;
  avviato_ = true;
  routineStelle_ = StartRoutine(RoutineStelle());
}

// Each star takes 0.1 + 0.8 seconds, so two stars end 0.7 + 1.8 = 2.5 seconds in. A count of 4
// lights the three slots and then goes on to the diamond; 3 stops at the slots.
Routine MenuPostStory::RoutineStelle() {
  co_await WaitRealtime{0.7f};
  for (int i = 0; i < 3 && i < stelleOttenute; ++i) {
    if (incaviStelle[i]) incaviStelle[i]->Accendi();
    co_await WaitRealtime{0.1f};
    if (suoniStelleEntrate[i]) AudioManagerExtensionMethod::Play(suoniStelleEntrate[i]);
    co_await WaitRealtime{0.8f};
  }
  if (stelleOttenute >= 4) {
    if (diamante) diamante->Appari();
    if (suonoDiamanteEntrato) AudioManagerExtensionMethod::Play(suonoDiamanteEntrato);
    co_await WaitRealtime{0.2f};
    // The punch ignores the time scale like the waits around it, so it stays in step with them if
    // the game is slowed or paused.
    if (diamante) OrvelTween::Punch(diamante, 1.2f, 1.0f, 0.3f)->SetIgnoreTimeScale();
    if (suonoDiamantePosizionato) AudioManagerExtensionMethod::Play(suonoDiamantePosizionato);
    if (labelPerfetto) TransizioneExtensionMethod::Appari(labelPerfetto);
    co_await WaitRealtime{0.2f};
    if (suonoPartyHorn) AudioManagerExtensionMethod::Play(suonoPartyHorn);
  }
  if (controller) controller->ChiediValutazione();
  co_await WaitRealtime{0.2f};
  co_await WaitRealtime{1.0f};
  if (gruppoSuperiore) gruppoSuperiore->Appari();
  if (gruppoInferiore) {
    gruppoInferiore->Appari();
    co_await WaitRealtime{gruppoInferiore->animazioneEntrata.TempoAnimazioneTotale()};
  }
  if (intercettatore) intercettatore->SetActive(false);
  presentazioneFinita = true;
  if (controller) {
    // The total is counted now and compared with the one stored before the level, so only
    // thresholds crossed in between give a toast.
    const int ora = controller->salvataggio.ContaStelle(true);
    // The toast is the same for every card, so only the number of indices matters here.
    for (int i : CarteSbloccate(modalitaDaSbloccare, stellePrima, ora)) {
      (void)i;
      controller->Toast(toastModalitaSbloccata, 3.0f, TipoToast::Alto);
      ++toastMostrati;
    }
  }
}

void MenuPostStory::PremiHome() { TornaAllaHome(Modalita::Story); }

void MenuPostStory::PremiShop() { ApriShopSopra(); }

void MenuPostStory::PremiProssimoLivello() {
  if (!IsInterazioneAttiva() || !controller || numeroLivello <= 0) return;
  // No upper limit is tested here; OnCreazione hides the play button on the last level instead.
  controller->CaricaLivello(std::to_string(numeroLivello + 1), Modalita::Story);
}

void MenuPostStory::PremiRiprova() {
  if (!IsInterazioneAttiva() || !controller || numeroLivello <= 0) return;
  controller->CaricaLivello(std::to_string(numeroLivello), Modalita::Story);
}

void MenuPostStory::AccendiStelleProva() {
  for (IncavoStella* s : incaviStelle)
    if (s) s->Disattiva();
  if (diamante) diamante->GetGameObject()->SetActive(false);
  if (labelPerfetto) labelPerfetto->SetActive(false);
  stelleOttenute = 4;
  // The running sequence is stopped before the new one starts, or two would light the same slots.
  // Setting `avviato_` keeps a later Start from adding another.
  StopRoutine(routineStelle_);
  avviato_ = true;
  routineStelle_ = StartRoutine(RoutineStelle());
}

}  // namespace vc
