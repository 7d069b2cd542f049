/*
 * Runs the spike cycle on level time: Aggiorna counts up to the threshold, flips latoSpinato, then
 * retracts the old side and extends the new one. Toccato ends the cycle by setting the flag that
 * Aggiorna tests first. Both movements are scale tweens that cancel similar ones, so a retraction
 * can take over from an extension still in progress.
 */
#include "ladder/ModuloSpinato.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "framework/Rotazione.h"
#include "ladder/Piolo.h"
#include "presentation/Effetti.h"

namespace vc {

void ModuloSpinato::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  // Starts part of the way into a side: fase 0.25 with a 2 s threshold gives 0.5 s, so the first
  // switch comes about 1.5 s later.
  timer = piolo->dati.fase * sogliaCambiaSpine;
}

void ModuloSpinato::Aggiorna() {
  if (toccato || pioloDiAppartenenza->IsOstacoliFermi()) return;
  timer += pioloDiAppartenenza->DeltaTimeLivello();
  if (timer > sogliaCambiaSpine) {
    // Restarts from zero and drops the overshoot, so a side lasts up to a frame longer than the
    // threshold.
    timer = 0.0f;
    Lato vecchio = latoSpinato;
    latoSpinato = vecchio == Lato::Destra ? Lato::Sinistra : Lato::Destra;
    Ritrai(vecchio);
    Estrai(latoSpinato);
  }
}

void ModuloSpinato::Toccato() {
  toccato = true;
  if (rotazione) rotazione->SetIsPlaying(false);
  // Both sides are retracted because the side going in may still be partly out in mid-tween.
  Ritrai(Lato::Destra);
  Ritrai(Lato::Sinistra);
}

void ModuloSpinato::Ritrai(Lato lato) {
  for (GameObject* spina : lato == Lato::Destra ? spineDestra : spineSinistra)
    if (spina)
      OrvelTween::Scala(spina, Vector3(1, 0, 0), velocitaAnimazione)
          ->SetCurvaAnimazione(curvaAnimazioneUscita)
          ->SetCancellaTweenSimili();
}

void ModuloSpinato::Estrai(Lato lato) {
  if (suonoSpine) suonoSpine->Play();
  // Uses latoSpinato and not lato, so Aggiorna must store the new side before it calls this.
  Effetti::SetPosizioneLocaleX(particelle, latoSpinato == Lato::Destra ? 4.0f : -4.0f);
  Effetti::Play(particelle);
  for (GameObject* spina : lato == Lato::Destra ? spineDestra : spineSinistra)
    if (spina)
      OrvelTween::Scala(spina, Vector3(1, 1, 1), velocitaAnimazione)
          ->SetCurvaAnimazione(curvaAnimazioneEntrata)
          ->SetCancellaTweenSimili();
}

}  // namespace vc
