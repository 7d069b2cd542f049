/*
 * Turns the rung body to suit the record's side and, when a hand breaks it, drops the loose half
 * with a move and a turn that run together. The side tests read the owning rung's record each time
 * and both answer false without an owner.
 */
#include "ladder/ModuloSpezzato.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "presentation/Effetti.h"
#include "services/AudioManager.h"

namespace vc {

void ModuloSpezzato::Inizializza(Piolo* owner) {
  Modulo::Inizializza(owner);
  // IsDestra reads pioloDiAppartenenza and not owner, so the side must be known by now; without it
  // the body gets the left orientation.
  if (piolo) piolo->GetTransform()->SetLocalEulerAngles(IsDestra() ? Vector3(0, 180, 0) : Vector3(0, 0, 0));
}

void ModuloSpezzato::Spezza(Mano* /*mano*/) {
  spezzato = true;
  // Goes off before the fall starts, so the half stops colliding at once and not 0.5 s later.
  if (colliderSpezzato) colliderSpezzato->SetEnabled(false);
  if (pezzoDaRompere) {
    // The callback runs after the move ends, so it keeps a Ref and checks it instead of trusting a
    // raw pointer.
    Ref<GameObject> pezzo(pezzoDaRompere);
    Vector3 destinazione = pezzoDaRompere->GetTransform()->Position() + Vector3(-8, -30, 4);
    OrvelTween::Muovi(pezzoDaRompere, destinazione, 0.5f)->SetCurvaAnimazione(curvaSpezzato)->SetOnComplete([pezzo] {
      if (GameObject* p = pezzo.Get()) p->SetActive(false);
    });
    OrvelTween::RuotaZ(pezzoDaRompere, 180.0f, 0.5f);
  }
  if (suonoSpezzato) AudioManagerExtensionMethod::Play(suonoSpezzato);
  Effetti::Play(particelle);
}

bool ModuloSpezzato::IsDestra() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.lato == DatiPiolo::Lato::Destra;
}

bool ModuloSpezzato::IsSinistra() const {
  return pioloDiAppartenenza && pioloDiAppartenenza->dati.lato == DatiPiolo::Lato::Sinistra;
}

}  // namespace vc
