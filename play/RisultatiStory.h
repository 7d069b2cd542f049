// RisultatiStory: the outcome of a won story level, read by the post-story
// screen, and the star rule that scores it.
#pragma once

#include "engine/Json.h"

namespace vc {

class RisultatiStory {
 public:
  int stelleOttenute = 0;                       // 1 … 4, 4 = perfect
  int stelleCheAvevaPrimaDiFinireIlLivello = 0;  // the player's star total before this result was saved

  // Stars of a won level. `comboCompletate` includes the one the victory
  // always completes; times in seconds. A boss level always gives 4.
  static int CalcolaStelle(bool isBoss, int comboCompletate, int comboInterrotte, float tempo,
                           float tempoRiferimento);
};

VC_RECORD(RisultatiStory, stelleOttenute, stelleCheAvevaPrimaDiFinireIlLivello)

}  // namespace vc
