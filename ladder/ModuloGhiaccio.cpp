/*
 * Drives the iced rung's look and its single burst of ice. Setup turns the block and leaves the
 * ice at frost thickness; the frame step then compares heights until the climber is near, and
 * ghiaccioSputato ends the checks.
 */
#include "ladder/ModuloGhiaccio.h"

#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "ladder/Piolo.h"
#include "services/AudioManager.h"

namespace vc {

void ModuloGhiaccio::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  if (blocco) blocco->GetTransform()->SetLocalEulerAngles(IsDestra() ? Vector3(0, 0, 0) : Vector3(0, 180, 0));
  if (ghiaccio) ghiaccio->GetTransform()->SetLocalScale(Vector3(1, scalaBrina, scalaBrina));
}

void ModuloGhiaccio::Aggiorna() {
  if (ghiaccioSputato) return;
  float altezzaGiocatore = 0.0f;
  if (!pioloDiAppartenenza->AltezzaGiocatore(altezzaGiocatore)) return;
  // The difference is signed: a rung at 300 spits when the climber passes 280, and a rung already
  // below the climber gives a negative value and spits at once.
  if (pioloDiAppartenenza->Posizione() - altezzaGiocatore < sogliaSputo) SputaGhiaccio();
}

void ModuloGhiaccio::SputaGhiaccio() {
  if (suonoSoffio) AudioManagerExtensionMethod::Play(suonoSoffio);
  if (bombolaDx) OrvelTween::Punch(bombolaDx, Vector3(1.0f, 1.5f, 1.0f), 0.3f);
  if (ghiaccio) OrvelTween::Scala(ghiaccio, 1.0f, 0.3f);
  ghiaccioSputato = true;
}

void ModuloGhiaccio::Suona() {
  if (suonoScivolone) AudioManagerExtensionMethod::Play(suonoScivolone, 1.0f, 0.1f);
}

bool ModuloGhiaccio::IsDestra() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.lato == DatiPiolo::Lato::Destra;
}

bool ModuloGhiaccio::IsSinistra() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.lato == DatiPiolo::Lato::Sinistra;
}

}  // namespace vc
