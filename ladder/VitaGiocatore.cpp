/*
 * Carries the climber through death, explosion, rebirth and victory, working on the state of the
 * Giocatore it refers to. Esplodi adds its effects and then goes through Muori, which records the
 * cause and starts RoutineMorte to notify the hands, camera and level. Rinasci picks rungs for
 * both hands, moves them there and only then clears isMorto. Vittoria closes input, plays the
 * celebration and reports the win after a delay.
 */
#include "ladder/VitaGiocatore.h"

#include "core/Costanti.h"
#include "core/EventoAchievement.h"
#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Effetti.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/ManoGrafica.h"

#include <algorithm>
#include <string>

namespace vc {

namespace {

void BloccaAnimazioni(Mano* mano) {
  if (mano && mano->manoGrafica) mano->manoGrafica->BloccaAnimazioni();
}

}  // namespace

void VitaGiocatore::Muori(TipoMorte tipoMorte, std::optional<CausaMorte> causa) {
  Giocatore& g = g_;
  if (g.isMorto) return;
  // Set at once, so further calls to Muori or Esplodi do nothing until the rebirth has finished.
  g.isMorto = true;
  // A fall within two seconds of a shock is the shock's: the electric rung threw the hands down.
  constexpr float kDopoScossa = 2.0f;
  // An explicit cause wins, then an explosion, and only the remaining deaths are judged by time. A
  // shock at 10.0 seconds makes a death at 11.5 Fulminato, while one at 12.0 is Caduta.
  if (causa) {
    g.causaMorte = *causa;
  } else if (tipoMorte == TipoMorte::Esploso) {
    g.causaMorte = CausaMorte::Esploso;
  } else {
    g.causaMorte = static_cast<float>(Time::GetTime()) - g.tempoUltimaScossa < kDopoScossa ? CausaMorte::Fulminato : CausaMorte::Caduta;
  }
  g.canTap = false;
  g.InterrompiCombo();
  if (g.controllerLivello) g.controllerLivello->FermaOstacoli(1.0f);
  g.CameraShake();
  g.ApriOcchi(4.0f);
  if (IControllerGioco* controller = g.ControllerDiGioco()) {
    if (tipoMorte == TipoMorte::Esploso) {
      // The saved counter is incremented first, so the achievement receives the total including
      // this death. Every death other than an explosion counts as a fall.
      g.RiportaAchievement(EventoAchievement::Esploso, ++controller->Salvataggio().esplosioni);
    } else {
      g.RiportaAchievement(EventoAchievement::Caduto, ++controller->Salvataggio().cadute);
    }
  }
  g.StartRoutine(RoutineMorte(tipoMorte));
}

Routine VitaGiocatore::RoutineMorte(TipoMorte tipoMorte) {
  Giocatore& g = g_;
  BloccaAnimazioni(g.manoDestra);
  BloccaAnimazioni(g.manoSinistra);
  // An explosion holds the scene for one second before the hands and the level are told; other
  // deaths have no such delay.
  co_await WaitSeconds{tipoMorte == TipoMorte::Esploso ? 1.0f : 0.0f};
  if (g.manoDestra) g.manoDestra->Muori(tipoMorte);
  if (g.manoSinistra) g.manoSinistra->Muori(tipoMorte);
  // The camera reacts to falls only.
  if (tipoMorte == TipoMorte::Caduta && g.controllerCamera) g.controllerCamera->Muori();
  if (g.controllerLivello) g.controllerLivello->Muori(tipoMorte);
}

void VitaGiocatore::Esplodi(bool usaParticelleGiocatore, bool togliOrologio, bool suono) {
  Giocatore& g = g_;
  // Muori has the same guard, but checking here also keeps the sound, particles and burnt look
  // from being applied to a climber already dead.
  if (g.isMorto) return;
  if (suono) g.SuonoUnaVolta(g.suonoEsplosione);
  if (usaParticelleGiocatore) Effetti::Play(g.particelleEsplosione);
  for (Mano* mano : {g.manoDestra, g.manoSinistra}) {
    if (!mano) continue;
    if (togliOrologio && mano->manoGrafica && mano->manoGrafica->orologio) mano->manoGrafica->orologio->Scompari();
    mano->Blocca();
  }
  // The hands are blocked before this call. Their own Muori comes a second later, which leaves
  // time for the burnt look and smoke set below.
  Muori(TipoMorte::Esploso);
  g.ShakeOneShot(1.0f, 1.0f);
  for (Mano* mano : {g.manoDestra, g.manoSinistra}) {
    if (!mano) continue;
    if (mano->manoGrafica) {
      mano->manoGrafica->SetBruciato(0.5f, 2.0f);
      mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoEsploso, true);
    }
    Effetti::Play(mano->particelleFumo);
  }
}

void VitaGiocatore::Rinasci() { g_.StartRoutine(RoutineRinascita()); }

Routine VitaGiocatore::RoutineRinascita() {
  Giocatore& g = g_;
  // Without both hands the rebirth does not start, and isMorto keeps its value.
  if (!g.manoDestra || !g.manoSinistra) co_return;
  Piolo* pioloSinistra = g.manoSinistra->ultimoPioloPreso.Get();
  Piolo* pioloDestra = g.manoDestra->ultimoPioloPreso.Get();
  // One unsafe rung is enough to move both hands, so they are not split between an old rung and a
  // new one.
  const bool unsafe = (pioloSinistra && pioloSinistra->dati.IsUnsafe()) || (pioloDestra && pioloDestra->dati.IsUnsafe());
  if (unsafe) {
    const bool razzo = (pioloSinistra && pioloSinistra->IsRazzo()) || (pioloDestra && pioloDestra->IsRazzo());
    Piolo* penSinistra = g.manoSinistra->penultimoPioloPreso.Get();
    Piolo* penDestra = g.manoDestra->penultimoPioloPreso.Get();
    if (razzo) {
      // Beyond the rocket's whole stretch: 53 and 54 rungs above the higher penultimate rung.
      float h = 0.0f;
      if (penSinistra) h = penSinistra->Posizione();
      if (penDestra) h = std::max(h, penDestra->Posizione());
      EditorLivelli* editor = g.controllerLivello ? g.controllerLivello->PrendiEditorLivelli() : nullptr;
      // If the penultimate rungs are at 180 and 200, h is 200 and the hands look for rungs at 730
      // (left) and 740 (right). Without an editor both stay null and the fallback heights below
      // apply.
      pioloSinistra = editor ? editor->PrendiPiolo(h + 530.0f) : nullptr;
      pioloDestra = editor ? editor->PrendiPiolo(h + 540.0f) : nullptr;
      if (g.debugLog) {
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
  float altezzaSinistra = g.manoSinistra->CoordinataPioloPiuVicino();
  // Each hand starts from its nearest rung height, and a chosen rung overrides it. If only the
  // right rung exists, the left hand goes one rung spacing below it; if only the left exists, the
  // right goes one spacing above. With neither, both keep their nearest heights.
  float altezzaDestra = g.manoDestra->CoordinataPioloPiuVicino();
  if (pioloSinistra) altezzaSinistra = pioloSinistra->Posizione();
  if (pioloDestra) altezzaDestra = pioloDestra->Posizione();
  if (!pioloSinistra && pioloDestra) altezzaSinistra = altezzaDestra - Costanti::distanzaPioliY;
  if (!pioloDestra && pioloSinistra) altezzaDestra = altezzaSinistra + Costanti::distanzaPioliY;
  if (!pioloSinistra || !pioloDestra) Debug::LogWarning("GIOCATORE: manca un piolo su cui rinascere");

  g.manoSinistra->SetPioloCorrente(pioloSinistra);
  g.manoDestra->SetPioloCorrente(pioloDestra);
  const float durata = g.impostazioniMano.velocitaRinascita;
  for (Mano* mano : {g.manoDestra, g.manoSinistra}) {
    if (mano->manoGrafica) {
      mano->manoGrafica->BloccaAnimazioni();
      mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsRinascendo, true);
    }
    mano->Blocca();
  }
  co_await NextFrame{};

  Effetti::Play(g.particelleRinascita);
  g.SuonoUnaVolta(g.suonoRinascita);
  g.manoSinistra->MuoviPerRinascita(altezzaSinistra, durata);
  g.manoDestra->MuoviPerRinascita(altezzaDestra, durata);
  // The wait equals the duration given to both hand moves. isMorto stays true throughout, so the
  // climber cannot die again on the way.
  co_await WaitSeconds{durata};

  g.isMorto = false;
  g.canTap = true;
  for (Mano* mano : {g.manoDestra, g.manoSinistra}) {
    if (!mano->manoGrafica) continue;
    // The rebirth state is cleared before the Idle trigger, reversing what was set before the
    // move.
    mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsRinascendo, false);
    mano->manoGrafica->SetTriggerAnimazione(TriggerAnimazione::Idle);
  }
  g.CambiaStato(StatoGiocatore::Idle);
}

void VitaGiocatore::Vittoria() {
  Giocatore& g = g_;
  if (g.vinto) return;
  g.CompletaCombo(false, false, true);  // the combo value stays on show
  g.vinto = true;
  // Input is closed and the queued command dropped before the victory jump, so no earlier command
  // is left waiting behind it.
  g.canTap = false;
  g.CancellaComandoInCoda();
  g.ShakeOneShot(1.0f, 0.15f);
  g.SuonoUnaVolta(g.suonoVittoria, 0.7f);
  g.SuonoUnaVolta(g.suonoVittoriaFuocoArtificiale);
  Effetti::Play(g.particelleVittoria);
  g.Salta(false, false);
  g.StartRoutine(RoutineVittoria());
}

Routine VitaGiocatore::RoutineVittoria() {
  Giocatore& g = g_;
  // The second of delay lets the jump and effects show before the climber is blocked and the level
  // is told of the win.
  co_await WaitSeconds{1.0f};
  g.Blocca();
  if (g.controllerLivello) g.controllerLivello->Vinto();
}

}  // namespace vc
