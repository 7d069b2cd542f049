/*
 * Scales the node along one axis and the other two inversely, always from the scale
 * PrendiPosaIniziale stored, so successive writes do not compound.
 */
#include "framework/SquashAndStretch.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace vc {

SquashAndStretch::SquashAndStretch() {
  velocita = 2.0f;
  SetCurva(AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
}

void SquashAndStretch::PrendiPosaIniziale() { scalaIniziale_ = GetTransform()->LocalScale(); }

void SquashAndStretch::Update() {
  Prepara();
  if (isPlaying) {
    CicloAnimazione::Update();
  } else if (stretch != stretchApplicato_) {
    Applica(valore);
  }
}

Vector3 SquashAndStretch::ScalaPer(float quantita) const {
  // The 0.05 floor keeps root and division finite. Amount 1 with ampiezza 0.5 gives 1.5 on the
  // axis, about 0.816 across.
  const float lungo = std::max(0.05f, 1.0f + quantita * ampiezza);
  const float largo = 1.0f / std::sqrt(lungo);
  Vector3 f(largo);
  f[static_cast<int>(asse)] = lungo;
  return scalaIniziale_ * f;
}

void SquashAndStretch::Applica(float v) {
  stretchApplicato_ = stretch;
  GetTransform()->SetLocalScale(ScalaPer(stretch + v * intensita));
}

}  // namespace vc
