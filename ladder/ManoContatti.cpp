// The hand's side of a finished move: the probe, the grip, each rung kind's
// effect on the hand and the climber, and the recovery or death after a miss.
#include "core/Costanti.h"
#include "core/IControllerGioco.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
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

// ---- the probe ----

Collider* Mano::PrendiColliderToccato() {
  // The buffer holds a single collider, so when several overlap the sphere the hand takes
  // whichever one physics reports, not the nearest.
  SvuotaCollider();
  const Transform* punto = puntoDiControlloAzioneFinita ? puntoDiControlloAzioneFinita : GetTransform();
  const int trovati = Physics::OverlapSphereNonAlloc(punto->Position(), raggioControlloAzioneFinita,
                                                     colliderAzioneFinita_.data(),
                                                     static_cast<int>(colliderAzioneFinita_.size()),
                                                     layerMaskControlloAzioneFinita);
  return trovati > 0 ? colliderAzioneFinita_[0] : nullptr;
}

Piolo* Mano::PioloDelCollider(Collider* collider) {
  return collider ? collider->GetComponentInParent<Piolo>() : nullptr;
}

// ---- completion ----

void Mano::AzioneCompletata(TipoAzione azione, bool nonContareCombo, bool canTapAttivo,
                            bool permettiDueManiSulloStessoPiolo) {
  // A rocket flight ends here with no probe and no state change, so stopping between rungs is
  // never treated as a miss.
  if (azione == TipoAzione::VolandoRazzo) return;
  // A tween that completes while the climber is dying must not put the state back to Idle or grip
  // a rung.
  if (!giocatore || giocatore->stato == StatoGiocatore::Morendo) return;

  if (manoGrafica) manoGrafica->SetAnimationSpeed(1.0f);
  // The secondary hand of a jump or a hang leaves the climber's state alone. If that state is
  // still Saltando, the test below keeps both hands in the jump pose.
  if (azione != TipoAzione::SaltaSecondario && azione != TipoAzione::AppenditiSecondario)
    giocatore->CambiaStato(StatoGiocatore::Idle);
  if (manoGrafica) manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSalendo, false);
  if (giocatore->stato != StatoGiocatore::Saltando) {
    for (Mano* mano : {this, Inversa()})
      if (mano && mano->manoGrafica) mano->manoGrafica->SetStatoAnimazione(StatoAnimazione::IsSaltando, false);
  }
  if (manoGrafica) {
    manoGrafica->SetStatoAnimazione(StatoAnimazione::IsScendendo, false);
    manoGrafica->SetStatoAnimazione(StatoAnimazione::IsShimmy, false);
    manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoCaduta, false);
    manoGrafica->SetStatoAnimazione(StatoAnimazione::IsMorendoEsploso, false);
  }

  Collider* trovato = PrendiColliderToccato();
  if (trovato) {
    // A collider with no Piolo on it or its parents skips the effects, but it still counts as
    // contact and never reaches the miss branch.
    Piolo* piolo = PioloDelCollider(trovato);
    if (DebugLog())
      Debug::Log(std::string(NomeTipoMano(tipoMano)) + " Toccato piolo " +
                 (piolo ? NomeTipoPiolo(piolo->dati.tipo) : std::string()));
    if (piolo) {
      // The grip is recorded before the effect runs: the same-rung test further down reads
      // pioloCorrente, and an effect may already start this hand's next move.
      PioloToccato(piolo);
      // The two flags are rewritten here and handed to PioloPreso below. Kinds that throw the hand
      // off clear both the combo count and the tap; the spring and the rocket withhold only the
      // tap, because they start a move of their own.
      switch (piolo->dati.tipo) {
        case TipoPiolo::Elettrico:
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
        case TipoPiolo::Incandescente: SetBruciando(true); break;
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
    if (azione == TipoAzione::Sali || azione == TipoAzione::Appenditi) PioloPreso(nonContareCombo, canTapAttivo);
    // Two hands may not rest on one rung: if the other already holds it, this one steps down a
    // slot. The exceptions are a move that explicitly allows sharing and the rocket, which gathers
    // both hands on purpose.
    Mano* altra = Inversa();
    Piolo* mio = pioloCorrente.Get();
    if (altra && mio && altra->pioloCorrente.Get() == mio && !permettiDueManiSulloStessoPiolo && !mio->IsRazzo())
      Scendi(1);
    return;
  }

  // The hand closed on air.
  if (DebugLog()) Debug::Log(std::string(NomeTipoMano(tipoMano)) + " non tocca");
  Mano* altra = Inversa();
  // Probes from the other hand's own palm into its own buffer, and runs only in the cases that
  // call it. A missing other hand counts as finding nothing.
  const auto altraTrova = [altra] { return altra && altra->PrendiColliderToccato() != nullptr; };
  switch (azione) {
    case TipoAzione::Scendi:
      Sali(2);
      break;
    case TipoAzione::Salta:
    case TipoAzione::Appenditi:
      // One gripping hand saves the climber; if both miss, it falls. The hand that missed moves
      // past the one that holds: with the other at 120, a hand at 130 steps down to 110 and a hand
      // at 110 climbs to 130. Equal heights climb.
      if (!altraTrova()) {
        giocatore->Muori(TipoMorte::Caduta);
      } else if (altra && CoordinataPioloPiuVicino() > altra->CoordinataPioloPiuVicino()) {
        Scendi(2);
      } else {
        Sali(2);
      }
      break;
    // The secondary hand never kills here. With no support it steps down two slots, and that
    // move's own completion probes again.
    case TipoAzione::AppenditiSecondario:
      if (altraTrova()) {
        Sali(2);
      } else {
        Scendi(2);
      }
      break;
    case TipoAzione::Teletrasporto:
      if (!altraTrova()) giocatore->Muori(TipoMorte::Caduta);
      break;
    case TipoAzione::Sali:
    case TipoAzione::SaltaSecondario:
    case TipoAzione::Shimmy:
    case TipoAzione::Morendo:
      // Rage mode is spent to survive the miss: the step down waits 0.45 s and goes through
      // ScendiSeVivo, because the climber may die in the meantime.
      if (giocatore->isRageMode) {
        giocatore->InterrompiRageMode();
        giocatore->CambiaStato(StatoGiocatore::Scendendo);
        Effetti::Play(particelleMancato);
        OrvelTween::DelayedCall(this, [this] { ScendiSeVivo(2, 0.7f); }, 0.45f);
        PioloMancato();
      } else {
        PioloMancato();
        giocatore->Muori(TipoMorte::Caduta);
      }
      break;
    case TipoAzione::VolandoRazzo:
      break;
  }
}

// Any side other than Destra is treated as left. On a rung marked Destra the right hand suffers
// the effect, while the left hand grips it as an ordinary rung.
bool Mano::LatoDelPioloIsMio(const Piolo* piolo) const {
  // Broken and iced rungs name their bad side in the record.
  const bool destra = piolo->dati.lato == DatiPiolo::Lato::Destra;
  return destra ? IsDestra() : IsSinistra();
}

void Mano::PioloToccato(Piolo* piolo) {
  SetPioloCorrente(piolo);
  piolo->Toccato(this);
  IControllerLivello* livello = giocatore ? giocatore->controllerLivello : nullptr;
  if (!livello || !(livello->IsRace() || livello->IsStory())) return;
  EditorLivelli* editor = livello->PrendiEditorLivelli();
  if (!editor) return;
  // Rounding absorbs float error in the height: 1199.7 / 10 is 119.97, which gives slot 120, where
  // a plain cast would give 119. Victory needs the exact top slot, and only in race or story
  // levels.
  const int slot = static_cast<int>(std::lround(CoordinataPioloPiuVicino() / distanzaPioliY));
  if (slot == editor->numeroPioli) giocatore->Vittoria();
}

// ---- rung contact ----

void Mano::ToccaPioloElettrico(Piolo* /*piolo*/) {
  if (!giocatore || giocatore->isMorto) return;
  giocatore->InterrompiCombo();
  // Taps stay locked until RoutineElettrico restores them 0.9 s later (0.5 + 0.4). The queue is
  // emptied now and again at the end, so nothing tapped before or during the shock is played
  // afterwards.
  giocatore->canTap = false;
  giocatore->CancellaComandoInCoda();
  ShakeOneShot(giocatore, 1.0f, 0.5f);
  giocatore->SetElettrizzato(true);
  giocatore->CambiaStato(StatoGiocatore::Scendendo);
  giocatore->VibraHeavy();
  // If the shocked hand is the lower one, both step down to keep their spacing: hands at slots 5
  // and 6 go to 3 and 4. If it is the upper one, it passes below alone, from 6 to 4.
  if (IsManoPiuInBasso())
    if (Mano* altra = Inversa()) altra->ScendiDelay(2, 0.0f, 0.5f);
  ScendiDelay(2, 0.0f, 0.5f);
  StartRoutine(RoutineElettrico());
}

// The first wait equals the delay of the step down, so the electrified state ends just as the
// hands start to move.
Routine Mano::RoutineElettrico() {
  co_await WaitSeconds{0.5f};
  if (giocatore) giocatore->SetElettrizzato(false);
  co_await WaitSeconds{0.4f};
  if (giocatore) {
    giocatore->canTap = true;
    giocatore->CancellaComandoInCoda();
  }
}

void Mano::ToccaPioloSpezzato(Piolo* piolo) {
  ModuloSpezzato* modulo = piolo->moduloSpezzato;
  if (modulo && modulo->spezzato) return;
  if (modulo) modulo->Spezza(this);
  ShakeCamera(giocatore);
  if (giocatore) {
    giocatore->CambiaStato(StatoGiocatore::Scendendo);
    giocatore->VibraMedium();
  }
  Scendi(2, 0.5f);
  StartRoutine(RoutineCanTapDopo(0.5f));
}

Routine Mano::RoutineCanTapDopo(float attesa) {
  co_await WaitSeconds{attesa};
  if (giocatore) giocatore->canTap = true;
}

void Mano::ToccaPioloMobile(Piolo* piolo) {
  if (piolo->moduloMobile) piolo->moduloMobile->Blocca();
}

void Mano::ToccaPioloMagnetico(Piolo* piolo) {
  if (piolo->moduloMagnetico) piolo->moduloMagnetico->Blocca();
}

void Mano::ToccaPioloGhiacciato(Piolo* piolo) {
  if (giocatore) {
    giocatore->CancellaComandoInCoda();
    giocatore->canTap = false;
    giocatore->VibraMedium();
  }
  // The routine outlives this call, so it holds the rung through a Ref: if the rung is destroyed
  // within the 0.1 s, only the slip sound is lost and the hand still steps down.
  StartRoutine(RoutineGhiacciato(Ref<Piolo>(piolo)));
}

Routine Mano::RoutineGhiacciato(Ref<Piolo> piolo) {
  co_await WaitSeconds{0.1f};
  if (Piolo* p = piolo.Get())
    if (p->moduloGhiacciato) p->moduloGhiacciato->Suona();
  if (giocatore) giocatore->canTap = true;
  ScendiSeVivo(2);
}

void Mano::ToccaPioloIncandescente(Piolo* /*piolo*/) { SetBruciando(true); }

void Mano::ToccaPioloSalterino(Piolo* piolo) {
  if (!giocatore) return;
  // The queue is cleared on both sides of Salta, so neither an earlier tap nor one queued during
  // the call follows the bounce.
  giocatore->CancellaComandoInCoda();
  if (piolo->moduloSalterino) piolo->moduloSalterino->Suona();
  giocatore->Salta(true, true);
  giocatore->CancellaComandoInCoda();
  giocatore->VibraMedium();
}

void Mano::ToccaPioloRazzo(Piolo* piolo) {
  ModuloRazzo* modulo = piolo->moduloRazzo;
  // Bringing the other hand here makes it touch the same rung when its move completes; once
  // isPartito is set, that second contact does nothing.
  if (modulo && modulo->isPartito) return;
  if (!giocatore) return;
  giocatore->timerComboBloccato = true;
  // Both hands end on the rocket rung.
  if (Mano* altra = Inversa()) {
    // The other hand is assumed to be one slot away: gripping at 20 with the other at 19 sends it
    // up 1, with the other at 21 down 1. The climb passes canTapAttivo false, so it does not
    // unlock taps before launch.
    if (IsManoPiuInAlto()) {
      altra->Sali(1, true, false);
    } else {
      altra->Scendi(1);
    }
  }
  giocatore->CancellaComandoInCoda();
  giocatore->canTap = false;
  piolo->PartenzaRazzo(this);
  StartRoutine(RoutineRazzo(modulo ? modulo->delay : 0.0f));
}

// Both hands launch together over the same 50 slots, which keeps them level. Taps return 0.5 s
// after the launch by the clock, not when the flight ends.
Routine Mano::RoutineRazzo(float delay) {
  co_await WaitSeconds{delay};
  ImpostazioniMano* imp = GetImpostazioniMano();
  if (Mano* altra = Inversa()) altra->Vola(50, imp->velocitaVolo);
  Vola(50, imp->velocitaVolo);
  co_await WaitSeconds{0.5f};
  if (giocatore) giocatore->canTap = true;
}

void Mano::ToccaPioloTeletrasporto(Piolo* piolo) {
  if (IControllerGioco* controller = ControllerDiGioco(giocatore)) {
    // The saved total is raised first, so the achievement event receives a count that includes
    // this teleport.
    const int totale = ++controller->Salvataggio().teletrasporti;
    ControllaAchievement(controller, EventoAchievement::Teletrasportato, totale);
  }
  if (piolo->moduloTeletrasporto) piolo->moduloTeletrasporto->Suona();
  ControllerCamera* camera = CameraDi(giocatore);
  if (camera) camera->EntraTeletrasporto();
  if (giocatore) giocatore->VibraMedium();
  if (Mano* altra = Inversa()) altra->Teletrasporta(Costanti::distanzaTeletrasporto);
  Teletrasporta(Costanti::distanzaTeletrasporto);
  if (camera) {
    // The camera may be gone when the 0.2 s call fires, so the lambda keeps a Ref and checks it
    // instead of a raw pointer.
    Ref<ControllerCamera> ref(camera);
    OrvelTween::DelayedCall(this, [ref] {
      if (ControllerCamera* c = ref.Get()) c->EsciTeletrasporto();
    }, 0.2f);
  }
}

void Mano::ToccaPioloInvertito(Piolo* piolo) {
  ModuloInvertito* modulo = piolo->moduloInvertito;
  if (modulo && modulo->usato) return;
  if (!giocatore) return;
  giocatore->VibraMedium();
  if (modulo) modulo->Toccato();
  giocatore->CancellaComandoInCoda();
  giocatore->ScambiaMani(true);
  giocatore->CancellaComandoInCoda();
}

void Mano::ToccaPioloSpinato(Piolo* piolo) {
  ModuloSpinato* modulo = piolo->moduloSpinato;
  if (!modulo || modulo->toccato) return;
  // The module is told of the touch before the side is tested, so a hand on the bare side triggers
  // it too, unharmed.
  modulo->Toccato();
  const bool spineDalMioLato = IsDestra() ? modulo->IsDestra() : modulo->IsSinistra();
  if (!spineDalMioLato || !giocatore) return;
  if (giocatore->isRageMode) {
    giocatore->InterrompiRageMode();
    // The order of the hands is read before Scendi starts moving this one. As with the electric
    // rung, a lower hand takes the other down with it.
    const bool piuInAlto = IsManoPiuInAlto();
    Scendi(2);
    if (!piuInAlto)
      if (Mano* altra = Inversa()) altra->Scendi(2);
  } else {
    giocatore->Muori(TipoMorte::Caduta);
  }
  giocatore->VibraHeavy();
  ShakeOneShot(giocatore, 0.5f, 0.15f);
  Effetti::Play(particelleBucato);
  Suono(suonoDannoBucato);
}

}  // namespace vc
