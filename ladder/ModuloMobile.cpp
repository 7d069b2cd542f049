/*
 * Picks the active pistons from the record's movimento, sets their phases, then starts and halts
 * them with the obstacle pause until Blocca. Each piston counts as active unless the movement
 * belongs to the opposite side alone, so the central movements use both.
 */
#include "ladder/ModuloMobile.h"

#include "engine/GameObject.h"
#include "ladder/Piolo.h"
#include "ladder/StantuffoPioloMobile.h"

namespace vc {

void ModuloMobile::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  using M = DatiPiolo::MovimentoMobile;
  const DatiPiolo& d = piolo->dati;
  const bool destro = IsStantuffoDestroAttivo(), sinistro = IsStantuffoSinistroAttivo();
  if (stantuffoDX) {
    stantuffoDX->GetGameObject()->SetActive(destro);
    stantuffoDX->SetFase(0.0f);
  }
  if (stantuffoSX) {
    stantuffoSX->GetGameObject()->SetActive(sinistro);
    stantuffoSX->SetFase(d.movimento == M::CentraleAlternato ? 0.5f : 0.0f);
  }
  // The shift is added to the phases set just above, so those must come first. For
  // CentraleAlternato with a fase of 0.25, the right piston gets 0.25 and the left 0.75, still
  // half a cycle apart.
  if (d.fase != 0.0f) {
    if (destro && stantuffoDX) stantuffoDX->SetFase(stantuffoDX->fase + d.fase);
    if (sinistro && stantuffoSX) stantuffoSX->SetFase(stantuffoSX->fase + d.fase);
  }
}

void ModuloMobile::Aggiorna() {
  if (bloccato) return;
  const bool muovi = !pioloDiAppartenenza->IsOstacoliFermi();
  // Comparing with the piston's own state means SetMovimento is called only when the pause
  // changes.
  if (stantuffoDX && IsStantuffoDestroAttivo() && stantuffoDX->movimento != muovi) stantuffoDX->SetMovimento(muovi);
  if (stantuffoSX && IsStantuffoSinistroAttivo() && stantuffoSX->movimento != muovi) stantuffoSX->SetMovimento(muovi);
}

void ModuloMobile::Blocca() {
  if (stantuffoDX) stantuffoDX->SetMovimento(false);
  if (stantuffoSX) stantuffoSX->SetMovimento(false);
  // Makes Aggiorna return before it could set the halted pistons moving again.
  bloccato = true;
}

bool ModuloMobile::IsCentraleSimmetrico() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.movimento == DatiPiolo::MovimentoMobile::CentraleSimmetrico;
}

bool ModuloMobile::IsStantuffoDestroAttivo() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.movimento != DatiPiolo::MovimentoMobile::Sinistra;
}

bool ModuloMobile::IsStantuffoSinistroAttivo() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.movimento != DatiPiolo::MovimentoMobile::Destra;
}

}  // namespace vc
