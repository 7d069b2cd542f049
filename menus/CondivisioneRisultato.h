// CondivisioneRisultato: the result screens' share card entrance. It waits a
// second, and then for the run's recording to end (the level controller
// keeps the clip a moment after the result comes up, so that the end-of-run
// overlay is in it); then the score panel shrinks and moves aside and the
// share card pops in beside it once the presentation's touch blocker has
// gone (a card that showed sooner would not take a touch), and plays the
// clip, its button on, when it has settled. With no clip (no level
// controller, a context without read-back, nothing recorded) the panel
// stays where it is and no card comes.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace vc {

class ControllerLivello;
class GameObject;
class PolaroidShare;
class Transform;

class CondivisioneRisultato {
 public:
  CondivisioneRisultato() = delete;

  static constexpr float attesaMassimaClip = 5.0f;  // seconds of real time: a recording that never ends is let go
  static constexpr float scalaPannello = 0.6f;

  // The entrance, run by the screen (StartRoutine). `pannello` moves to the anchored position
  // `posizioneFinale` at `scalaPannello` over 0.6 s; `intercettatore` is the screen's touch blocker.
  static Routine Entra(Ref<PolaroidShare> polaroid, Ref<ControllerLivello> livello, Ref<Transform> pannello,
                       Vector2 posizioneFinale, Ref<GameObject> intercettatore);
};

}  // namespace vc
