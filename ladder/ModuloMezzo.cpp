/*
 * Turns the half rung to the side given in the owner's record; the base call must store the owner
 * first, because IsDestra answers false without one.
 */
#include "ladder/ModuloMezzo.h"

#include "engine/GameObject.h"
#include "ladder/Piolo.h"

namespace vc {

void ModuloMezzo::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  if (blocco) blocco->GetTransform()->SetLocalEulerAngles(IsDestra() ? Vector3(0, 180, 0) : Vector3(0, 0, 0));
}

bool ModuloMezzo::IsDestra() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.lato == DatiPiolo::Lato::Destra;
}

bool ModuloMezzo::IsSinistra() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.lato == DatiPiolo::Lato::Sinistra;
}

}  // namespace vc
