// The climber's grips, combo and rage mode, death, respawn, victory and the
// rocket-launcher mode.
#include "core/Costanti.h"
#include "core/IControllerGioco.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Shaker.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/ILanciaRazzi.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Effetti.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/Interfaccia.h"
#include "presentation/ManoGrafica.h"

#include <algorithm>
#include <string>

namespace vc {

namespace {

// Null when the climber has no level; the HUD pointer itself can also be null, so callers test the
// result before using it.
Interfaccia* Hud(const IControllerLivello* livello) { return livello ? livello->PrendiInterfaccia() : nullptr; }

// Two separate cases give null: no level at all, or a level running without a game controller.
// Save data and achievements are then skipped, while the rest of the climb goes on.
IControllerGioco* ControllerDiGioco(const IControllerLivello* livello) {
  return livello && livello->IsControllerPresente() ? livello->ControllerGioco() : nullptr;
}

// The value is worked out before the null test here, so callers that bump a saved counter do so
// inside their own controller check.
void Riporta(IControllerGioco* controller, EventoAchievement evento, int valore) {
  if (controller) controller->eventiAchievement.achievement.Invoke(evento, valore);
}

// The action is a plain function pointer, so only lambdas without captures fit. Code that has to
// pass a local value to the graphics, as SetElettrizzato does, loops over the hands itself.
void Grafica(Mano* mano, void (*azione)(ManoGrafica&)) {
  if (mano && mano->manoGrafica) azione(*mano->manoGrafica);
}

}  // namespace

// ---- grips and misses ----

void Giocatore::PioloPreso(Mano* /*mano*/, bool nonContareCombo, bool canTapAttivo) {
  // Grips landing after victory or during death and the respawn flight are dropped whole: no tap
  // unlock, no rhythm, no combo, no saved count.
  if (vinto || isMorto) return;
  canTap = canTapAttivo;
  if (!nonContareCombo) {
    // Each counted grip adds a tenth, so ten grips with no decay in between take the rhythm from 0
    // to its cap of 1.
    ritmoRaw = std::min(1.0f, ritmoRaw + 0.1f);
    AumentaCombo();
  }
  if (IControllerGioco* controller = ControllerDiGioco(controllerLivello)) {
    // The saved rung total grows even when nonContareCombo is set; that flag holds back only
    // rhythm and combo.
    const int totale = ++controller->Salvataggio().pioliScalati;
    Riporta(controller, EventoAchievement::PioloScalato, totale);
  }
  if (controllerLivello) controllerLivello->EseguiEventiPiolo();
}

// A miss costs the combo and rage mode but does not kill. InterrompiCombo already plays the
// broken-combo sound, so it is played here only when there was nothing to interrupt, and a miss is
// never silent or doubled.
void Giocatore::PioloMancato() {
  if (controllerLivello) controllerLivello->FermaOstacoli(1.0f);
  const bool comboInterrotta = InterrompiCombo();
  const bool rageInterrotta = InterrompiRageMode();
  if (!comboInterrotta && !rageInterrotta) SuonoUnaVolta(suonoComboInterrotta);
  CameraShake();
}

void Giocatore::Brucia() { CameraShake(); }

void Giocatore::Blocca() {
  if (manoDestra) manoDestra->Blocca();
  if (manoSinistra) manoSinistra->Blocca();
}

// ---- combo ----

void Giocatore::AumentaCombo() {
  // Every counted grip restarts the window, including the one that only arms the combo.
  timerCombo = 0.0f;
  if (!isEligibleCombo) {
    isEligibleCombo = true;  // the first grip only arms the combo
    return;
  }
  Interfaccia* hud = Hud(controllerLivello);
  if (hud) hud->EseguiCombo();
  isCombo = true;
  ++combo;
  // The pitch climbs with the count: 1.1 at combo 1, 1.5 at combo 5, and with the default limit of
  // 3 it stops rising at combo 20. The limit must not fall below 1, or the clamp's bounds would
  // cross.
  SuonoUnaVolta(suonoCombo, 0.5f, std::clamp(1.0f + 0.1f * combo, 1.0f, pitchMassimoSuonoCombo));
  if (hud) {
    hud->ScriviCombo(combo);
    // The shake grows linearly to full: with the default of 30, a combo of 15 gives 0.5. The test
    // on comboMassimaShake prevents a division by zero.
    if (hud->shakerCombo && comboMassimaShake > 0)
      hud->shakerCombo->intensitaCostante =
          std::clamp(static_cast<float>(combo) / static_cast<float>(comboMassimaShake), 0.0f, 1.0f);
  }
  // Since the first grip only arms the combo, the default threshold of 100 is reached on the 101st
  // counted grip in a row. Later grips call this again and are stopped by the guard in
  // EntraInRageMode.
  if (combo >= comboNecessariePerRageMode) EntraInRageMode();
  Riporta(ControllerDiGioco(controllerLivello), EventoAchievement::ComboCompletata, combo);
}

// Runs the combo window down. When it is spent, a running combo is completed, while a lone arming
// grip is simply forgotten and the next grip has to arm again. Blocking the timer freezes the
// window without ending the combo.
void Giocatore::AggiornaCombo(float dt) {
  if (!isEligibleCombo) return;
  if (timerCombo < sogliaTempoCombo) {
    if (!timerComboBloccato) timerCombo += dt * modificatoreAzzeramentoCombo;
  } else if (isCombo) {
    CompletaCombo();
  } else {
    isEligibleCombo = false;
  }
  if (!isCombo || sogliaTempoCombo <= 0.0f) return;
  // Share of the window left, for the HUD: 0.75 s into a 1.5 s window gives 0.5. The timer can
  // overshoot the threshold in the frame that ends the window, one call before the combo
  // completes, hence the floor at 0.
  const float restante = std::max(0.0f, (sogliaTempoCombo - timerCombo) / sogliaTempoCombo);
  if (Interfaccia* hud = Hud(controllerLivello)) {
    hud->AggiornaBarraCombo(restante);
    hud->AggiornaParticelleRageMode(restante);
  }
}

void Giocatore::CompletaCombo(bool suono, bool immediato, bool fineLivello) {
  // The record is compared before the count is reset below, and saved only when beaten; equalling
  // it writes nothing.
  if (IControllerGioco* controller = ControllerDiGioco(controllerLivello); controller &&
                                                                     combo > controller->Salvataggio().comboPiuLunga) {
    controller->Salvataggio().comboPiuLunga = combo;
    controller->Salva(true);
  }
  Interfaccia* hud = Hud(controllerLivello);
  if (hud) hud->ScompariGruppoCombo(immediato);
  isEligibleCombo = false;
  // Must be cleared before InterrompiRageMode, which calls InterrompiCombo. With the flag still
  // on, a completed combo would also count as interrupted and its value would be zeroed even at
  // the end of the level.
  isCombo = false;
  timerCombo = 0.0f;
  if (!fineLivello) combo = 0;
  ++comboCompletate;
  InterrompiRageMode();
  if (hud) hud->ScriviCombo(combo);
  if (suono) SuonoUnaVolta(suonoComboCompletata, 0.5f);
}

// Returns true only if a combo was running, which tells the caller that the sound has been played.
// An armed first grip is disarmed even when the result is false.
bool Giocatore::InterrompiCombo() {
  isEligibleCombo = false;
  if (!isCombo) return false;
  Interfaccia* hud = Hud(controllerLivello);
  if (hud) hud->ScompariGruppoCombo();
  // Combo and rage mode end each other, so this flag drops before InterrompiRageMode is called;
  // the call that comes back then finds no combo and stops.
  isCombo = false;
  timerCombo = 0.0f;
  combo = 0;
  ++comboInterrotte;
  SuonoUnaVolta(suonoComboInterrotta);
  if (hud) hud->ScriviCombo(0);
  InterrompiRageMode();
  return true;
}

int Giocatore::ComboCompletateEInterrotte() const { return comboCompletate + comboInterrotte; }

// ---- rage mode ----

void Giocatore::EntraInRageMode() {
  // Keeps the sounds and effects to one start per rage, as AumentaCombo asks again on each grip
  // above the threshold.
  if (isRageMode) return;
  Log("Rage mode!!!");
  isRageMode = true;
  Effetti::SetEmissione(particelleRageMode, emissioneMassimaParticelleRageMode);
  Grafica(manoDestra, [](ManoGrafica& g) { g.SetRageMode(true); });
  Grafica(manoSinistra, [](ManoGrafica& g) { g.SetRageMode(true); });
  if (Interfaccia* hud = Hud(controllerLivello)) hud->EntraInRageMode();
  SuonoUnaVolta(suonoEntraRageMode);
  if (audioSourceRageMode) {
    audioSourceRageMode->SetLoop(true);
    audioSourceRageMode->Play();
  }
}

bool Giocatore::InterrompiRageMode() {
  if (!isRageMode) return false;
  // The flag goes first: interrupting the combo comes back here and must find it off.
  isRageMode = false;
  InterrompiCombo();
  Log("Rage mode interrotta!");
  Effetti::SetEmissione(particelleRageMode, 0.0f);
  Grafica(manoDestra, [](ManoGrafica& g) { g.SetRageMode(false); });
  Grafica(manoSinistra, [](ManoGrafica& g) { g.SetRageMode(false); });
  if (Interfaccia* hud = Hud(controllerLivello)) hud->InterrompiRageMode();
  SuonoUnaVolta(suonoInterrompiRageMode);
  if (audioSourceRageMode) audioSourceRageMode->Stop();
  return true;
}

// ---- electrocution ----

void Giocatore::SetElettrizzato(bool valore) {
  // A dead climber's hands are left as they are, for switching on and off alike. Only switching on
  // adds to the saved count and opens the eyes.
  if (isMorto) return;
  if (valore) {
    if (IControllerGioco* controller = ControllerDiGioco(controllerLivello)) {
      const int totale = ++controller->Salvataggio().elettrizzazioni;
      Riporta(controller, EventoAchievement::Elettrizzato, totale);
    }
    ApriOcchi(2.0f);
  }
  for (Mano* mano : {manoDestra, manoSinistra})
    if (mano && mano->manoGrafica) mano->manoGrafica->SetElettrizzato(valore);
}

// ---- death ----

void Giocatore::Muori(TipoMorte tipoMorte) {
  // The first death wins: later calls change neither the type nor the saved counters, and start no
  // second routine.
  if (isMorto) return;
  isMorto = true;
  canTap = false;
  InterrompiCombo();
  if (controllerLivello) controllerLivello->FermaOstacoli(1.0f);
  CameraShake();
  ApriOcchi(4.0f);
  if (IControllerGioco* controller = ControllerDiGioco(controllerLivello)) {
    if (tipoMorte == TipoMorte::Esploso) {
      // Anything other than an explosion is counted as a fall.
      Riporta(controller, EventoAchievement::Esploso, ++controller->Salvataggio().esplosioni);
    } else {
      Riporta(controller, EventoAchievement::Caduto, ++controller->Salvataggio().cadute);
    }
  }
  StartRoutine(RoutineMorte(tipoMorte));
}

Routine Giocatore::RoutineMorte(TipoMorte tipoMorte) {
  Grafica(manoDestra, [](ManoGrafica& g) { g.BloccaAnimazioni(); });
  Grafica(manoSinistra, [](ManoGrafica& g) { g.BloccaAnimazioni(); });
  // An explosion holds the hands for one second before they, and then the level, are told of the
  // death; a fall has no such delay. The camera gets its death call only for a fall.
  co_await WaitSeconds{tipoMorte == TipoMorte::Esploso ? 1.0f : 0.0f};
  if (manoDestra) manoDestra->Muori(tipoMorte);
  if (manoSinistra) manoSinistra->Muori(tipoMorte);
  if (tipoMorte == TipoMorte::Caduta && controllerCamera) controllerCamera->Muori();
  if (controllerLivello) controllerLivello->Muori(tipoMorte);
}

void Giocatore::Esplodi(bool usaParticelleGiocatore, bool togliOrologio, bool suono) {
  if (isMorto) return;
  if (suono) SuonoUnaVolta(suonoEsplosione);
  if (usaParticelleGiocatore) Effetti::Play(particelleEsplosione);
  for (Mano* mano : {manoDestra, manoSinistra}) {
    if (!mano) continue;
    if (togliOrologio && mano->manoGrafica && mano->manoGrafica->orologio) mano->manoGrafica->orologio->Scompari();
    mano->Blocca();
  }
  // isMorto is left for Muori to set. Setting it earlier in this method would make Muori return at
  // its own guard, and the death routine would not start.
  Muori(TipoMorte::Esploso);
  ShakeOneShot(1.0f, 1.0f);
  for (Mano* mano : {manoDestra, manoSinistra}) {
    if (!mano) continue;
    if (mano->manoGrafica) {
      mano->manoGrafica->SetBruciato(0.5f, 2.0f);
      mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoEsploso, true);
    }
    Effetti::Play(mano->particelleFumo);
  }
}

// ---- respawn ----

void Giocatore::Rinasci() { StartRoutine(RoutineRinascita()); }

// Picks a rung for each hand, flies both there, and only then gives control back. Without both
// hands it ends at once and the climber stays dead.
Routine Giocatore::RoutineRinascita() {
  if (!manoDestra || !manoSinistra) co_return;
  Piolo* pioloSinistra = manoSinistra->ultimoPioloPreso.Get();
  Piolo* pioloDestra = manoDestra->ultimoPioloPreso.Get();
  // One unsafe last rung is enough to move both hands to other rungs, so the pair is not split
  // between an old and a new place.
  const bool unsafe = (pioloSinistra && pioloSinistra->dati.IsUnsafe()) || (pioloDestra && pioloDestra->dati.IsUnsafe());
  if (unsafe) {
    const bool razzo = (pioloSinistra && pioloSinistra->IsRazzo()) || (pioloDestra && pioloDestra->IsRazzo());
    Piolo* penSinistra = manoSinistra->penultimoPioloPreso.Get();
    Piolo* penDestra = manoDestra->penultimoPioloPreso.Get();
    if (razzo) {
      // Beyond the rocket's whole stretch: 53 and 54 rungs above the higher penultimate rung.
      float h = 0.0f;
      if (penSinistra) h = penSinistra->Posizione();
      if (penDestra) h = std::max(h, penDestra->Posizione());
      EditorLivelli* editor = controllerLivello ? controllerLivello->PrendiEditorLivelli() : nullptr;
      // With penultimate rungs at 120 and 130, h is 130 and the rungs sought are at 660 and 670.
      // With neither penultimate rung left, h stays 0.
      pioloSinistra = editor ? editor->PrendiPiolo(h + 530.0f) : nullptr;
      pioloDestra = editor ? editor->PrendiPiolo(h + 540.0f) : nullptr;
      if (debugLog) {
        Debug::Log("Rinascita dopo il razzo a " + std::to_string(h + 530.0f) + ": " +
                   (pioloSinistra ? NomeTipoPiolo(pioloSinistra->dati.tipo) : std::string("nessun piolo")));
        Debug::Log("Rinascita dopo il razzo a " + std::to_string(h + 540.0f) + ": " +
                   (pioloDestra ? NomeTipoPiolo(pioloDestra->dati.tipo) : std::string("nessun piolo")));
      }
    } else {
      pioloSinistra = penSinistra;
      pioloDestra = penDestra;
    }
  }
  // A hand whose rung is gone goes next to the other hand's rung.
  float altezzaSinistra = manoSinistra->CoordinataPioloPiuVicino();
  // The nearest-rung heights survive only when both rungs are missing; otherwise the lines below
  // replace them.
  float altezzaDestra = manoDestra->CoordinataPioloPiuVicino();
  if (pioloSinistra) altezzaSinistra = pioloSinistra->Posizione();
  if (pioloDestra) altezzaDestra = pioloDestra->Posizione();
  // The left hand is placed one step below the right, and in the opposite case the right one step
  // above the left. With a step of 10, a right rung at 200 puts the left hand at 190.
  if (!pioloSinistra && pioloDestra) altezzaSinistra = altezzaDestra - Costanti::distanzaPioliY;
  if (!pioloDestra && pioloSinistra) altezzaDestra = altezzaSinistra + Costanti::distanzaPioliY;
  if (!pioloSinistra || !pioloDestra) Debug::LogWarning("GIOCATORE: manca un piolo su cui rinascere");

  manoSinistra->SetPioloCorrente(pioloSinistra);
  manoDestra->SetPioloCorrente(pioloDestra);
  const float durata = impostazioniMano.velocitaRinascita;
  for (Mano* mano : {manoDestra, manoSinistra}) {
    if (mano->manoGrafica) {
      mano->manoGrafica->BloccaAnimazioni();
      mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsRinascendo, true);
    }
    mano->Blocca();
  }
  co_await NextFrame{};

  Effetti::Play(particelleRinascita);
  SuonoUnaVolta(suonoRinascita);
  manoSinistra->MuoviPerRinascita(altezzaSinistra, durata);
  manoDestra->MuoviPerRinascita(altezzaDestra, durata);
  co_await WaitSeconds{durata};

  // Cleared only after the flight, whose length matches the wait, so grips reported on the way are
  // ignored and taps stay off until the hands arrive.
  isMorto = false;
  canTap = true;
  for (Mano* mano : {manoDestra, manoSinistra}) {
    if (!mano->manoGrafica) continue;
    mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsRinascendo, false);
    mano->manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Idle);
  }
  CambiaStato(StatoGiocatore::Idle);
}

// ---- victory ----

void Giocatore::Vittoria() {
  if (vinto) return;
  CompletaCombo(false, false, true);  // the combo value stays on show
  // Set before the jump below, so that a grip reported during it no longer feeds the combo or
  // turns taps back on.
  vinto = true;
  canTap = false;
  CancellaComandoInCoda();
  ShakeOneShot(1.0f, 0.15f);
  SuonoUnaVolta(suonoVittoria, 0.7f);
  SuonoUnaVolta(suonoVittoriaFuocoArtificiale);
  Effetti::Play(particelleVittoria);
  // The second argument turns off the usual after-jump step; RoutineVittoria takes over instead,
  // freezing the hands after one second and then telling the level.
  Salta(false, false);
  StartRoutine(RoutineVittoria());
}

Routine Giocatore::RoutineVittoria() {
  co_await WaitSeconds{1.0f};
  Blocca();
  if (controllerLivello) controllerLivello->Vinto();
}

// ---- launcher mode ----

void Giocatore::EntraInModalitaLanciarazzi() {
  modalitaLanciaRazzi = true;
  for (Mano* mano : {manoDestra, manoSinistra})
    if (mano && mano->manoGrafica) mano->manoGrafica->AttivaOrologio(mano->tipoMano, TipoOrologio::Lanciarazzi);
  if (controllerLanciaRazzi) controllerLanciaRazzi->Inizializza(this);
  // The lower hand climbs one rung to join the other; EsciDaModalitaLanciarazzi later sends the
  // right hand up one, which spreads them again.
  if (Mano* bassa = PrendiManoPiuInBasso()) bassa->Sali(1, true, false, true);  // both hands on one rung
}

void Giocatore::EsciDaModalitaLanciarazzi() {
  modalitaLanciaRazzi = false;
  // These moves are switched on outright, not put back to saved values, so a restriction set
  // before launcher mode does not survive it.
  mosseConsentite.saliAttivo = true;
  mosseConsentite.scambiaManiAttivo = true;
  mosseConsentite.saltaAttivo = true;
  mosseConsentite.appendiAttivo = true;
  if (manoDestra) manoDestra->Sali(1);
}

}  // namespace vc
