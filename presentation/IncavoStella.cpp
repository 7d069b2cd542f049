#include "presentation/IncavoStella.h"

#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "framework/Transizione.h"
#include "presentation/Effetti.h"
#include "services/AudioManagerExtensionMethod.h"

namespace vc {

void IncavoStella::Accendi() {
  if (isAnimando) return;
  isAnimando = true;
  StartRoutine(RoutineAccendi());
}

Routine IncavoStella::RoutineAccendi() {
  if (stella) {
    stella->Appari();
    co_await WaitRealtime{stella->animazioneEntrata.TempoAnimazioneTotale()};
    OrvelTween::Punch(stella, 1.2f, 1.0f, 0.3f)->SetIgnoreTimeScale();
  }
  Effetti::Play(particella);
  if (suonoIncavo) AudioManagerExtensionMethod::Play(suonoIncavo);
  isAnimando = false;
}

void IncavoStella::Disattiva() {
  // A lighting in progress stops too: no late bounce or sparks on an empty slot, and it can light again.
  StopAllRoutines();
  isAnimando = false;
  if (stella) {
    OrvelTween::Cancella(stella);
    stella->GetGameObject()->SetActive(false);
  }
}

}  // namespace vc
