// IncavoStella: one star slot of the story result screen. Lighting it shows
// the star (its appear transition), then, once the star is in, gives it a
// small bounce, a burst of sparks and the slot's sound. A slot that is still
// lighting ignores another request, so a screen that asks twice while its
// stars come in does not restart them. Everything runs on real time: the
// result screen is up whatever the play's time scale was.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace vc {

class ParticleSystem;
class Transizione;

class IncavoStella : public Component {
 public:
  Transizione* stella = nullptr;
  ParticleSystem* particella = nullptr;
  AudioClipPtr suonoIncavo;

  bool isAnimando = false;

  void Accendi();
  void Disattiva();  // the star off at once (an empty slot), stopping a lighting in progress

 private:
  Routine RoutineAccendi();
};

}  // namespace vc
