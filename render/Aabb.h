// An axis-aligned box (mesh bounds, culling).
#pragma once

#include "engine/Math.h"

namespace vc {

struct Aabb {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Extents() const { return (max - min) * 0.5f; }
  // The box of this box transformed by m (all eight corners).
  Aabb Transformed(const Matrix4& m) const;
  // Inline: particle systems grow their bounds by every particle every frame.
  void Encapsulate(const Vector3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

}  // namespace vc
