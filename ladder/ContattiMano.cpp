/*
 * Decides what follows when a hand finishes a move. AzioneCompletata resets the animations and
 * looks for a rung under the hand: if there is one, PioloToccato records it and the handler for
 * its type applies the effect; if not, the action and the other hand decide between a correcting
 * move and death. Handlers act on the hand and on its climber, whose canTap and command queue are
 * closed while an effect plays. Routines started on the hand reopen the taps after a wait, so a
 * handler that sets canTap to false needs one that sets it back.
 */
#include "ladder/ContattiMano.h"

#include "core/Costanti.h"
#include "core/IControllerGioco.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "framework/Shaker.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Effetti.h"
#include "presentation/ManoGrafica.h"

#include <cmath>
#include <string>

namespace vc {

namespace {

ControllerCamera* CameraDi(const Giocatore* g) { return g ? g->controllerCamera : nullptr; }

void ShakeOneShot(const Giocatore* g, float intensita, float tempo) {
  ControllerCamera* camera = CameraDi(g);
  if (camera && camera->shaker) camera->shaker->OneShot(intensita, tempo);
}

void ShakeCamera(const Giocatore* g) {
  if (ControllerCamera* camera = CameraDi(g)) camera->Shake();
}

// The game controller when the level runs with one, else null.
IControllerGioco* ControllerDiGioco(const Giocatore* g) {
  if (!g || !g->controllerLivello || !g->controllerLivello->IsControllerPresente()) return nullptr;
  return g->controllerLivello->ControllerGioco();
}

void ControllaAchievement(IControllerGioco* controller, EventoAchievement evento, int valore) {
  if (controller) controller->eventiAchievement.achievement.Invoke(evento, valore);
}

}  // namespace

// ---- completion ----

void ContattiMano::AzioneCompletata(TipoAzione azione, bool nonContareCombo, bool canTapAttivo,
                                    bool permettiDueManiSulloStessoPiolo) {
  Mano& m = mano_;
  if (azione == TipoAzione::VolandoRazzo) return;
  if (!m.giocatore || m.giocatore->stato == StatoGiocatore::Morendo) return;

  if (m.manoGrafica) m.manoGrafica->SetAnimationSpeed(1.0f);
  // The secondary actions leave the climber's state alone.
  if (azione != TipoAzione::SaltaSecondario && azione != TipoAzione::AppenditiSecondario)
    m.giocatore->CambiaStato(StatoGiocatore::Idle);
  if (m.manoGrafica) m.manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSalendo, false);
  // After a secondary action the climber may still be jumping, and then both hands keep the jump
  // animation.
  if (m.giocatore->stato != StatoGiocatore::Saltando) {
    for (Mano* mano : {&m, m.Inversa()})
      if (mano && mano->manoGrafica) mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSaltando, false);
  }
  if (m.manoGrafica) {
    m.manoGrafica->SetStatoAnimazione(StatoAnimazione::IsScendendo, false);
    m.manoGrafica->SetStatoAnimazione(StatoAnimazione::IsShimmy, false);
    m.manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoCaduta, false);
    m.manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoEsploso, false);
  }

  Collider* trovato = m.PrendiColliderToccato();
  if (trovato) {
    Piolo* piolo = m.PioloDelCollider(trovato);
    if (m.DebugLog())
      Debug::Log(std::string(NomeTipoMano(m.tipoMano)) + " Toccato piolo " +
                 (piolo ? NomeTipoPiolo(piolo->dati.tipo) : std::string()));
    // A collider without a rung has no contact effect but still counts as a hold: the code below
    // runs and the air branch is not reached.
    if (piolo) {
      PioloToccato(piolo);
      // The cases adjust nonContareCombo and canTapAttivo, which PioloPreso receives after the
      // switch. A rung that throws the hand off sets both; the spring and rocket rungs stop the
      // taps but let the grip count.
      switch (piolo->dati.tipo) {
        case TipoPiolo::Elettrico:
          // Between discharges this is an ordinary rung.
          if (piolo->IsElettrizzato()) {
            ToccaPioloElettrico(piolo);
            nonContareCombo = true;
            canTapAttivo = false;
          }
          break;
        case TipoPiolo::Spezzato:
          if (LatoDelPioloIsMio(piolo)) {
            ToccaPioloSpezzato(piolo);
            nonContareCombo = true;
            canTapAttivo = false;
          }
          break;
        case TipoPiolo::Incandescente: m.SetBruciando(true); break;
        case TipoPiolo::Mobile: ToccaPioloMobile(piolo); break;
        case TipoPiolo::Ghiacciato:
          if (LatoDelPioloIsMio(piolo)) {
            ToccaPioloGhiacciato(piolo);
            nonContareCombo = true;
            canTapAttivo = false;
          }
          break;
        case TipoPiolo::Salterino:
          ToccaPioloSalterino(piolo);
          canTapAttivo = false;
          break;
        case TipoPiolo::Razzo:
          ToccaPioloRazzo(piolo);
          canTapAttivo = false;
          break;
        case TipoPiolo::Magnetico: ToccaPioloMagnetico(piolo); break;
        case TipoPiolo::Teletrasporto: ToccaPioloTeletrasporto(piolo); break;
        case TipoPiolo::Invertito: ToccaPioloInvertito(piolo); break;
        case TipoPiolo::Spinato: ToccaPioloSpinato(piolo); break;
        case TipoPiolo::Nessuno:
        case TipoPiolo::Normale:
        case TipoPiolo::Mezzo:
        case TipoPiolo::Ghost: break;
      }
    }
    if (azione == TipoAzione::Sali || azione == TipoAzione::Appenditi) m.PioloPreso(nonContareCombo, canTapAttivo);
    // Two hands may share a rung only when the caller allows it or when it is a rocket; otherwise
    // this hand steps down one. pioloCorrente is read again here because a handler above may have
    // changed it.
    Mano* altra = m.Inversa();
    Piolo* mio = m.pioloCorrente.Get();
    if (altra && mio && altra->pioloCorrente.Get() == mio && !permettiDueManiSulloStessoPiolo && !mio->IsRazzo())
      m.Scendi(1);
    return;
  }

  // The hand closed on air.
  if (m.DebugLog()) Debug::Log(std::string(NomeTipoMano(m.tipoMano)) + " non tocca");
  Mano* altra = m.Inversa();
  // Evaluated at the call, so the other hand is searched only in the cases that ask.
  const auto altraTrova = [altra] { return altra && altra->PrendiColliderToccato() != nullptr; };
  switch (azione) {
    case TipoAzione::Scendi:
      m.Sali(2);
      break;
    case TipoAzione::Salta:
    case TipoAzione::Appenditi:
      // A jump or hang kills only if both hands miss. Otherwise this hand crosses to the far side
      // of the one that holds: with the other on slot 6, a hand near 7 goes down 2 to 5, and one
      // near 5 goes up 2 to 7.
      if (!altraTrova()) {
        m.giocatore->Muori(TipoMorte::Caduta);
      } else if (altra && m.CoordinataPioloPiuVicino() > altra->CoordinataPioloPiuVicino()) {
        m.Scendi(2);
      } else {
        m.Sali(2);
      }
      break;
    case TipoAzione::AppenditiSecondario:
      if (altraTrova()) {
        m.Sali(2);
      } else {
        m.Scendi(2);
      }
      break;
    case TipoAzione::Teletrasporto:
      // One hand on a rung is enough to survive; the hand that missed gets no correction here.
      if (!altraTrova()) m.giocatore->Muori(TipoMorte::Caduta);
      break;
    case TipoAzione::Sali:
    case TipoAzione::SaltaSecondario:
    case TipoAzione::Shimmy:
    case TipoAzione::Morendo:
      // Rage mode absorbs one miss: it ends, and the hand drops after a pause instead of the
      // climber dying.
      if (m.giocatore->isRageMode) {
        m.giocatore->InterrompiRageMode();
        m.giocatore->CambiaStato(StatoGiocatore::Scendendo);
        Effetti::Play(m.particelleMancato);
        Mano* mano = &m;
        // The raw pointer relies on the call being tied to this hand: a tween whose object has
        // gone leaves without running its callbacks.
        OrvelTween::DelayedCall(mano, [mano] { mano->ScendiSeVivo(2, 0.7f); }, 0.45f);
        m.PioloMancato();
      } else {
        m.PioloMancato();
        m.giocatore->Muori(TipoMorte::Caduta);
      }
      break;
    case TipoAzione::VolandoRazzo:
      break;
  }
}

// Tells whether the rung's bad side is this hand's side. A lato other than Destra counts as left.
bool ContattiMano::LatoDelPioloIsMio(const Piolo* piolo) const {
  Mano& m = mano_;
  // Broken and iced rungs name their bad side in the record.
  const bool destra = piolo->dati.lato == DatiPiolo::Lato::Destra;
  return destra ? m.IsDestra() : m.IsSinistra();
}

void ContattiMano::PioloToccato(Piolo* piolo) {
  Mano& m = mano_;
  m.SetPioloCorrente(piolo);
  piolo->Toccato(&m);
  IControllerLivello* livello = m.giocatore ? m.giocatore->controllerLivello : nullptr;
  // Reaching the top wins only in race and story levels.
  if (!livello || !(livello->IsRace() || livello->IsStory())) return;
  EditorLivelli* editor = livello->PrendiEditorLivelli();
  if (!editor) return;
  // Rounding absorbs small position errors: with rungs 0.4 apart, a coordinate of 11.98 gives
  // 29.95 and so slot 30, where truncation would give 29 and miss the win.
  const int slot = static_cast<int>(std::lround(m.CoordinataPioloPiuVicino() / m.distanzaPioliY));
  if (slot == editor->numeroPioli) m.giocatore->Vittoria();
}

// ---- rung contact ----

void ContattiMano::ToccaPioloElettrico(Piolo* /*piolo*/) {
  Mano& m = mano_;
  if (!m.giocatore || m.giocatore->isMorto) return;
  m.giocatore->InterrompiCombo();
  m.giocatore->canTap = false;
  m.giocatore->CancellaComandoInCoda();
  m.giocatore->tempoUltimaScossa = static_cast<float>(Time::GetTime());
  ShakeOneShot(m.giocatore, 1.0f, 0.5f);
  m.giocatore->SetElettrizzato(true);
  m.giocatore->CambiaStato(StatoGiocatore::Scendendo);
  m.giocatore->VibraHeavy();
  // If the lower hand dropped alone, the hands would end too far apart: from slots 5 and 6 they
  // would be on 3 and 6. So the upper one follows. An upper hand can drop alone, passing below the
  // other.
  if (m.IsManoPiuInBasso())
    if (Mano* altra = m.Inversa()) altra->ScendiDelay(2, 0.0f, 0.5f);
  m.ScendiDelay(2, 0.0f, 0.5f);
  m.StartRoutine(RoutineElettrico());
}

// The electrified look lasts 0.5 seconds and taps return at 0.9. Commands queued in between are
// discarded at that moment, so none fires by itself.
Routine ContattiMano::RoutineElettrico() {
  Mano& m = mano_;
  co_await WaitSeconds{0.5f};
  if (m.giocatore) m.giocatore->SetElettrizzato(false);
  co_await WaitSeconds{0.4f};
  if (m.giocatore) {
    m.giocatore->canTap = true;
    m.giocatore->CancellaComandoInCoda();
  }
}

void ContattiMano::ToccaPioloSpezzato(Piolo* piolo) {
  Mano& m = mano_;
  ModuloSpezzato* modulo = piolo->moduloSpezzato;
  // A rung that has already broken causes no second shake or drop. One without a module still
  // drops the hand.
  if (modulo && modulo->spezzato) return;
  if (modulo) modulo->Spezza(&m);
  ShakeCamera(m.giocatore);
  if (m.giocatore) {
    m.giocatore->CambiaStato(StatoGiocatore::Scendendo);
    m.giocatore->VibraMedium();
  }
  m.Scendi(2, 0.5f);
  m.StartRoutine(RoutineCanTapDopo(0.5f));
}

// Reopens the taps after the wait; the climber is checked again because time has passed.
Routine ContattiMano::RoutineCanTapDopo(float attesa) {
  Mano& m = mano_;
  co_await WaitSeconds{attesa};
  if (m.giocatore) m.giocatore->canTap = true;
}

void ContattiMano::ToccaPioloMobile(Piolo* piolo) {
  if (piolo->moduloMobile) piolo->moduloMobile->Blocca();
}

void ContattiMano::ToccaPioloMagnetico(Piolo* piolo) {
  if (piolo->moduloMagnetico) piolo->moduloMagnetico->Blocca();
}

void ContattiMano::ToccaPioloGhiacciato(Piolo* piolo) {
  Mano& m = mano_;
  if (m.giocatore) {
    m.giocatore->CancellaComandoInCoda();
    m.giocatore->canTap = false;
    m.giocatore->VibraMedium();
  }
  // The rung is passed as a weak Ref because it may be removed during the wait.
  m.StartRoutine(RoutineGhiacciato(Ref<Piolo>(piolo)));
}

// The hand holds for 0.1 seconds before it slips. Taps reopen just before the slip, and
// ScendiSeVivo is used because the climber may have died meanwhile.
Routine ContattiMano::RoutineGhiacciato(Ref<Piolo> piolo) {
  Mano& m = mano_;
  co_await WaitSeconds{0.1f};
  if (Piolo* p = piolo.Get())
    if (p->moduloGhiacciato) p->moduloGhiacciato->Suona();
  if (m.giocatore) m.giocatore->canTap = true;
  m.ScendiSeVivo(2);
}

void ContattiMano::ToccaPioloIncandescente(Piolo* /*piolo*/) { mano_.SetBruciando(true); }

void ContattiMano::ToccaPioloSalterino(Piolo* piolo) {
  Mano& m = mano_;
  if (!m.giocatore) return;
  // The queue is emptied on both sides of the jump, so neither an earlier command nor one queued
  // during the call follows it.
  m.giocatore->CancellaComandoInCoda();
  if (piolo->moduloSalterino) piolo->moduloSalterino->Suona();
  m.giocatore->Salta(true, true);
  m.giocatore->CancellaComandoInCoda();
  m.giocatore->VibraMedium();
}

void ContattiMano::ToccaPioloRazzo(Piolo* piolo) {
  Mano& m = mano_;
  ModuloRazzo* modulo = piolo->moduloRazzo;
  // Once the rocket has left, a further contact, such as the second hand arriving, must not launch
  // it again.
  if (modulo && modulo->isPartito) return;
  if (!m.giocatore) return;
  // Freezes the combo window, so the ride does not use up the time for the next grip.
  m.giocatore->timerComboBloccato = true;
  // Both hands end on the rocket rung.
  if (Mano* altra = m.Inversa()) {
    if (m.IsManoPiuInAlto()) {
      altra->Sali(1, true, false);
    } else {
      altra->Scendi(1);
    }
  }
  m.giocatore->CancellaComandoInCoda();
  m.giocatore->canTap = false;
  piolo->PartenzaRazzo(&m);
  m.StartRoutine(RoutineRazzo(modulo ? modulo->delay : 0.0f));
}

// Both hands take off together after the rocket's delay, and taps return 0.5 seconds later: with a
// delay of 1 second, 1.5 after contact. From then on a tap can jump off the rocket.
Routine ContattiMano::RoutineRazzo(float delay) {
  Mano& m = mano_;
  co_await WaitSeconds{delay};
  ImpostazioniMano* imp = m.GetImpostazioniMano();
  if (Mano* altra = m.Inversa()) altra->Vola(50, imp->velocitaVolo);
  m.Vola(50, imp->velocitaVolo);
  co_await WaitSeconds{0.5f};
  if (m.giocatore) m.giocatore->canTap = true;
}

void ContattiMano::ToccaPioloTeletrasporto(Piolo* piolo) {
  Mano& m = mano_;
  if (IControllerGioco* controller = ControllerDiGioco(m.giocatore)) {
    const int totale = ++controller->Salvataggio().teletrasporti;
    ControllaAchievement(controller, EventoAchievement::Teletrasportato, totale);
  }
  if (piolo->moduloTeletrasporto) piolo->moduloTeletrasporto->Suona();
  ControllerCamera* camera = CameraDi(m.giocatore);
  if (camera) camera->EntraTeletrasporto();
  if (m.giocatore) m.giocatore->VibraMedium();
  // Both hands move by the same distance, which keeps their spacing.
  if (Mano* altra = m.Inversa()) altra->Teletrasporta(Costanti::distanzaTeletrasporto);
  m.Teletrasporta(Costanti::distanzaTeletrasporto);
  if (camera) {
    // The delayed call is tied to the hand, not to the camera, so the camera needs its own weak
    // reference.
    Ref<ControllerCamera> ref(camera);
    OrvelTween::DelayedCall(&m, [ref] {
      if (ControllerCamera* c = ref.Get()) c->EsciTeletrasporto();
    }, 0.2f);
  }
}

void ContattiMano::ToccaPioloInvertito(Piolo* piolo) {
  Mano& m = mano_;
  ModuloInvertito* modulo = piolo->moduloInvertito;
  // A rung already used does not swap the hands again.
  if (modulo && modulo->usato) return;
  if (!m.giocatore) return;
  m.giocatore->VibraMedium();
  if (modulo) modulo->Toccato();
  // Emptied before and after the swap, so that no queued command, such as a swipe, swaps the hands
  // straight back.
  m.giocatore->CancellaComandoInCoda();
  m.giocatore->ScambiaMani(true);
  m.giocatore->CancellaComandoInCoda();
}

void ContattiMano::ToccaPioloSpinato(Piolo* piolo) {
  Mano& m = mano_;
  ModuloSpinato* modulo = piolo->moduloSpinato;
  if (!modulo || modulo->toccato) return;
  // The module is told of the touch even when the spikes are on the other side and the hand goes
  // unharmed.
  modulo->Toccato();
  const bool spineDalMioLato = m.IsDestra() ? modulo->IsDestra() : modulo->IsSinistra();
  if (!spineDalMioLato || !m.giocatore) return;
  if (m.giocatore->isRageMode) {
    m.giocatore->InterrompiRageMode();
    // Read before Scendi, since the move may change which hand is higher. As with the electric
    // rung, a lower hand takes the other down with it.
    const bool piuInAlto = m.IsManoPiuInAlto();
    m.Scendi(2);
    if (!piuInAlto)
      if (Mano* altra = m.Inversa()) altra->Scendi(2);
  } else {
    m.giocatore->MuoriPer(CausaMorte::Infilzato);
  }
  m.giocatore->VibraHeavy();
  ShakeOneShot(m.giocatore, 0.5f, 0.15f);
  Effetti::Play(m.particelleBucato);
  m.Suono(m.suonoDannoBucato);
}

}  // namespace vc
