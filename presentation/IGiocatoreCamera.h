// IGiocatoreCamera: what the play camera reads of the climber it follows (the
// ladder floor's `Giocatore` answers): where the two hands are, the combo that
// drives zoom and lean, and whether it is dying or jumping.
#pragma once

#include "engine/Math.h"

namespace vc {

class IGiocatoreCamera {
 public:
  virtual bool HasMani() const = 0;  // both hands exist
  virtual Vector3 PosizioneManoSinistra() const = 0;
  virtual Vector3 PosizioneManoDestra() const = 0;
  virtual int Combo() const = 0;
  virtual bool IsMorendo() const = 0;
  virtual bool IsSaltando() const = 0;
  // The climber's speed over its top speed, clamped to 0 … 1 (0 without a top speed).
  virtual float FrazioneVelocita() const = 0;

 protected:
  ~IGiocatoreCamera() = default;
};

}  // namespace vc
