/*
 * Runs the countdown as one coroutine that shows three labels in turn, notifies the level
 * controller and finally switches off its own object. Each linked object is optional and is looked
 * up again after a wait, not held across it.
 */
#include "play/TimerCooldown.h"

#include "engine/GameObject.h"
#include "framework/Transizione.h"
#include "play/ControllerLivello.h"
#include "services/AudioManager.h"

namespace vc {

void TimerCooldown::IniziaCooldown() {
  GetGameObject()->SetActive(true);
  StartRoutine(Cooldown());
}

Routine TimerCooldown::Cooldown() {
  // With the default 1 s, this wait plus three rounds of 1.1 s puts the start sound about 4.3 s
  // after the start.
  co_await WaitRealtime{tempoTraSecondi};
  Ref<Transizione>* scritte[3] = {&scrittaTre, &scrittaDue, &scrittaUno};
  for (int i = 0; i < 3; ++i) {
    if (Transizione* t = scritte[i]->Get()) t->Appari();
    if (suonoContoRovescia) AudioManagerExtensionMethod::Play(suonoContoRovescia);
    co_await WaitRealtime{tempoTraSecondi};
    if (Transizione* t = scritte[i]->Get()) t->Scompari();
    if (i == 2)
      if (Transizione* o = overlay.Get()) o->Scompari();
    co_await WaitRealtime{0.1f};
  }
  if (suonoStart) AudioManagerExtensionMethod::Play(suonoStart);
  if (ControllerLivello* c = controllerLivello.Get()) c->CooldownFinito();
  const Transizione* o = overlay.Get();
  const float uscita = o ? o->animazioneUscita.TempoAnimazioneTotale() : 0.0f;
  if (uscita > 0.0f) co_await WaitRealtime{uscita};
  GetGameObject()->SetActive(false);
}

}  // namespace vc
