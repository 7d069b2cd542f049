/*
 * Switches the rung's electrified state and passes the shock to the hands already holding it.
 * Initialisation has to come first, because switching on restores the spark rate that was read
 * there.
 */
#include "ladder/ModuloElettrico.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "presentation/Effetti.h"

namespace vc {

void ModuloElettrico::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  emissioneParticelleIniziale = Effetti::Emissione(particelle);
}

void ModuloElettrico::SetElettrizzato(bool valore) {
  elettrizzato = valore;
  if (valore) {
    Effetti::SetEmissione(particelle, emissioneParticelleIniziale);
    Effetti::Play(particelle);
  } else {
    Effetti::SetEmissione(particelle, 0.0f);
  }
  if (bloom) bloom->SetActive(valore);
  if (audioSource) {
    // The running fade is cancelled first, otherwise an off right after an on would leave two
    // tweens pulling the volume in opposite directions.
    if (tweenAudioSource) tweenAudioSource->Cancella();
    tweenAudioSource = OrvelTween::Audio(audioSource, valore ? 1.0f : 0.0f, 0.1f);
  }
  if (!valore || !pioloDiAppartenenza) return;
  // A hand on the rung may leave it while it is electrocuted: walk a copy.
  std::vector<Ref<Mano>> mani = pioloDiAppartenenza->maniSulPiolo;
  for (const Ref<Mano>& mano : mani)
    if (Mano* m = mano.Get()) m->ToccaPioloElettrico(pioloDiAppartenenza);
}

}  // namespace vc
