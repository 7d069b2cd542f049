/*
 * Activates one of three pieces at setup but hides its mesh, then reveals it with particles and a
 * sound when the climber gets near. Object activation picks the piece; mesh visibility is a
 * separate switch that waits for Appari. Once apparso is set, the update returns at once.
 */
#include "ladder/ModuloGhost.h"

#include "engine/GameObject.h"
#include "ladder/Piolo.h"
#include "presentation/Effetti.h"
#include "services/AudioManager.h"

namespace vc {

namespace {
using LatoCentrale = DatiPiolo::LatoCentrale;
}

void ModuloGhost::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  const LatoCentrale lato = piolo->dati.latoCentrale;
  if (pezzoSinistra) pezzoSinistra->SetActive(lato == LatoCentrale::Sinistra);
  if (pezzoCentrale) pezzoCentrale->SetActive(lato == LatoCentrale::Centro);
  if (pezzoDestra) pezzoDestra->SetActive(lato == LatoCentrale::Destra);
  Effetti::MostraMesh(meshPezzoSinistra, false);
  Effetti::MostraMesh(meshPezzoCentrale, false);
  Effetti::MostraMesh(meshPezzoDestra, false);
}

void ModuloGhost::Aggiorna() {
  if (apparso) return;
  float altezzaGiocatore = 0.0f;
  if (!pioloDiAppartenenza->AltezzaGiocatore(altezzaGiocatore)) return;
  if (pioloDiAppartenenza->Posizione() - altezzaGiocatore < distanzaComparsa) Appari();
}

void ModuloGhost::Appari() {
  switch (pioloDiAppartenenza->dati.latoCentrale) {
    case LatoCentrale::Sinistra: Effetti::MostraMesh(meshPezzoSinistra, true); break;
    case LatoCentrale::Destra: Effetti::MostraMesh(meshPezzoDestra, true); break;
    default: Effetti::MostraMesh(meshPezzoCentrale, true); break;
  }
  if (!IsCentrale()) {
    // A side piece is half as wide: the sparks cover only its half.
    float raggio = Effetti::RaggioForma(particella) * 0.5f;
    // The radius is halved in place and also serves as the offset. A radius of 2 becomes 1,
    // centred at x = 1 for a right piece or -1 for a left one. A second call would halve it again,
    // which the apparso test in Aggiorna prevents.
    Effetti::SetRaggioForma(particella, raggio);
    bool destra = pioloDiAppartenenza->dati.latoCentrale == LatoCentrale::Destra;
    Effetti::SetPosizioneFormaX(particella, destra ? raggio : -raggio);
  }
  Effetti::Play(particella);
  if (suono) AudioManagerExtensionMethod::Play(suono);
  apparso = true;
}

bool ModuloGhost::IsCentrale() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.latoCentrale == LatoCentrale::Centro;
}

}  // namespace vc
