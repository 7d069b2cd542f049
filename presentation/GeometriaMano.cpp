#include "presentation/GeometriaMano.h"

#include <algorithm>

namespace vc {

namespace {
// The rig's finger thickness (thumb to little finger).
constexpr float kRaggi[5] = {0.82f, 0.72f, 0.74f, 0.72f, 0.64f};
}  // namespace

Vector3 GeometriaMano::Giunto(HandFinger dito, int giunto) {
  const int j = std::clamp(giunto, 0, 3);
  if (j < 3) return HandRig::Bones()[static_cast<size_t>(HandRig::FingerBone(dito, j))].position;
  return Giunto(dito, 2) + Direzione(dito) * Lunghezza(dito, 2);
}

Vector3 GeometriaMano::Direzione(HandFinger dito) { return glm::normalize(Giunto(dito, 1) - Giunto(dito, 0)); }

float GeometriaMano::Lunghezza(HandFinger dito, int segmento) {
  if (segmento <= 0) return glm::length(Giunto(dito, 1) - Giunto(dito, 0));
  const float medio = glm::length(Giunto(dito, 2) - Giunto(dito, 1));
  return segmento == 1 ? medio : medio * 0.82f;  // the tip segment is about this much shorter
}

float GeometriaMano::Raggio(HandFinger dito) { return kRaggi[static_cast<int>(dito)]; }

}  // namespace vc
