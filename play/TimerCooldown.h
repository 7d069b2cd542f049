// TimerCooldown: the 3-2-1 countdown over the play screen. Each number shows
// through its own transition with a tick, stays tempoTraSecondi seconds of
// real time and leaves; the overlay leaves with the "1"; then the start sound
// plays, the level controller is told, and once the overlay's exit animation
// has had time to finish the countdown's object switches itself off. The
// scene decides when it starts (IniziaCooldown); no mode waits on it.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace vc {

class ControllerLivello;
class Transizione;

class TimerCooldown : public Component {
 public:
  float tempoTraSecondi = 1.0f;  // real seconds each number stays
  AudioClipPtr suonoContoRovescia;
  AudioClipPtr suonoStart;
  Ref<ControllerLivello> controllerLivello;
  Ref<Transizione> overlay;
  Ref<Transizione> scrittaTre;
  Ref<Transizione> scrittaDue;
  Ref<Transizione> scrittaUno;

  // Switches the countdown's object on and starts counting.
  void IniziaCooldown();

 private:
  Routine Cooldown();
};

}  // namespace vc
