// ComparsaGhost: the ghost piece's entrance. The rung's module only switches
// the piece's mesh on when the climber comes near; this watches for that and
// pops the piece in (from a thin sliver to a slight overshoot and back),
// then stops watching, so a shown ghost costs nothing per frame.
#pragma once

#include "engine/Component.h"

namespace vc {

class MeshRenderer;

class ComparsaGhost : public Component {
 public:
  MeshRenderer* mesh = nullptr;  // the piece's mesh the module shows
  float durata = 0.35f;          // seconds of the pop

  void Update() override;
};

}  // namespace vc
