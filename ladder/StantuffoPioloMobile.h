// One piston of a moving rung: two scale animations (the rung end and the
// piston rod) that play together, the rod half a cycle behind. The rung end
// carries the half's box, so a hand grips the half only where it is drawn.
#pragma once

#include "engine/Component.h"

namespace vc {

class Collider;
class Scala;

class StantuffoPioloMobile : public Component {
 public:
  Scala* scriptMovimentoPiolo = nullptr;
  Scala* scriptMovimentoStantuffo = nullptr;
  Collider* collisore = nullptr;  // the half's box, on the rung end's node

  bool movimento = false;  // both animations are playing
  float fase = 0.0f;       // the rung animation's offset, [0, 1)

  // Both animations play or stop.
  void SetMovimento(bool valore);
  // Rung offset = f; rod offset = (f + 0.5) wrapped into [0, 1); the rod's
  // first event fires at progress f.
  void SetFase(float f);
};

}  // namespace vc
