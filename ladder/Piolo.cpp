/*
 * Holds one rung's record and touching hands, and passes work to the module that matches the
 * record's kind. Inizializza stores the record, prepares the module and decides whether the rung
 * needs frame updates. Update then runs the module's Aggiorna, except for electric rungs, whose
 * on/off cycle is timed here. Modules call back for the frame time, the obstacle pause and the
 * climber's height.
 */
#include "ladder/Piolo.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ladder/Giocatore.h"
#include "ladder/IControllerLivello.h"
#include "ladder/Mano.h"

#include <algorithm>

namespace vc {

void Piolo::Inizializza(IControllerLivello* controllerLivello, const DatiPiolo& datiPiolo) {
  controller.Reset(controllerLivello);
  dati = datiPiolo;
  timer = 0.0f;
  timerOffset = 0.0f;
  // The controller and record must be stored first: ModuloDelTipo selects by dati.tipo, and the
  // module receives this rung.
  if (Modulo* modulo = ModuloDelTipo()) modulo->Inizializza(this);
  // Kinds with nothing to do per frame leave the frame loop.
  switch (dati.tipo) {
    // A kind whose module does work in Aggiorna must be listed here, or its rung is disabled and
    // that work does not run.
    case TipoPiolo::Elettrico:
    case TipoPiolo::Mobile:
    case TipoPiolo::Ghiacciato:
    case TipoPiolo::Razzo:
    case TipoPiolo::Ghost:
    case TipoPiolo::Magnetico:
    case TipoPiolo::Spinato:
      SetEnabled(true);
      break;
    default:
      SetEnabled(false);
      break;
  }
}

Modulo* Piolo::ModuloDelTipo() const {
  switch (dati.tipo) {
    case TipoPiolo::Mezzo: return moduloMezzo;
    case TipoPiolo::Elettrico: return moduloElettrico;
    case TipoPiolo::Spezzato: return moduloSpezzato;
    case TipoPiolo::Incandescente: return moduloIncandescente;
    case TipoPiolo::Mobile: return moduloMobile;
    case TipoPiolo::Ghiacciato: return moduloGhiacciato;
    case TipoPiolo::Salterino: return moduloSalterino;
    case TipoPiolo::Razzo: return moduloRazzo;
    case TipoPiolo::Ghost: return moduloGhost;
    case TipoPiolo::Magnetico: return moduloMagnetico;
    case TipoPiolo::Teletrasporto: return moduloTeletrasporto;
    case TipoPiolo::Invertito: return moduloInvertito;
    case TipoPiolo::Spinato: return moduloSpinato;
    default: return nullptr;
  }
}

float Piolo::Posizione() const { return GetTransform()->Position().y; }

void Piolo::Toccato(Mano* mano) {
  // A hand is listed once however often it reports a touch. A null hand adds no entry but still
  // marks the rung as touched.
  if (mano && !IsManoSulPiolo(mano)) maniSulPiolo.emplace_back(mano);
  toccato = true;
}

void Piolo::Lasciato(Mano* mano) {
  // References to hands that no longer exist are dropped along with the leaving one.
  std::erase_if(maniSulPiolo, [mano](const Ref<Mano>& m) { return !m || m.Get() == mano; });
  // One hand leaving is enough to end a started rocket, even if the other still holds it.
  if (IsRazzo() && moduloRazzo && moduloRazzo->isPartito) moduloRazzo->Lasciato();
}

bool Piolo::IsManoSulPiolo(const Mano* mano) const {
  return std::any_of(maniSulPiolo.begin(), maniSulPiolo.end(), [mano](const Ref<Mano>& m) { return m.Get() == mano; });
}

void Piolo::DisattivaCollider() {
  if (collisore) collisore->SetEnabled(false);
}

void Piolo::PartenzaRazzo(Mano* mano) {
  if (moduloRazzo) moduloRazzo->Partenza(mano);
}

void Piolo::RazzoEsplodi() {
  if (moduloRazzo) moduloRazzo->Esplodi();
}

void Piolo::SetElettrizzato(bool valore) {
  if (moduloElettrico) moduloElettrico->SetElettrizzato(valore);
}

bool Piolo::IsElettrizzato() const { return IsElettrico() && moduloElettrico && moduloElettrico->elettrizzato; }

// The controller's deltaTime is this frame's game frame time; reading the
// engine's value directly keeps rungs independent of the update order.
float Piolo::DeltaTimeLivello() const { return Time::DeltaTime(); }

bool Piolo::IsOstacoliFermi() const {
  IControllerLivello* c = controller.Get();
  return c && c->IsOstacoliFermi();
}

// Returns false and leaves altezza untouched unless the controller, the climber and both hands
// exist.
bool Piolo::AltezzaGiocatore(float& altezza) const {
  IControllerLivello* c = controller.Get();
  Giocatore* g = c ? c->PrendiGiocatore() : nullptr;
  if (!g || !g->manoDestra || !g->manoSinistra) return false;
  altezza = g->BaricentroMani().y;
  return true;
}

void Piolo::Update() {
  if (dati.tipo == TipoPiolo::Elettrico) {
    AggiornaElettrico();
    return;
  }
  if (Modulo* modulo = ModuloDelTipo()) modulo->Aggiorna();
}

void Piolo::AggiornaElettrico() {
  ModuloElettrico* m = moduloElettrico;
  if (!m) return;
  // Disabling the cycle switches the current off once and freezes both timers, so a later enable
  // resumes from the same point.
  if (!m->canElettrizzare) {
    if (m->elettrizzato) SetElettrizzato(false);
    return;
  }
  const float dt = DeltaTimeLivello();
  // The record's phase delays the first cycle, in seconds.
  if (timerOffset < dati.fase) {
    timerOffset += dt;
    return;
  }
  timer += dt;
  // intervalloTempo.y is how long the current stays on and x how long it stays off. With x = 3 and
  // y = 1, the rung is live for about one second after every three. The timer restarts from zero
  // at each switch, so any overshoot is dropped.
  if (m->elettrizzato && timer >= m->intervalloTempo.y) {
    timer = 0.0f;
    SetElettrizzato(false);
  } else if (!m->elettrizzato && timer >= m->intervalloTempo.x) {
    timer = 0.0f;
    SetElettrizzato(true);
  }
}

}  // namespace vc
