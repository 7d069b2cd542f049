#include "render/Aabb.h"

#include <cmath>

namespace vc {

Aabb Aabb::Transformed(const Matrix4& m) const {
  // Arvo's method: centre moved, extents through the absolute matrix.
  const Vector3 c = Vector3(m * Vector4(Center(), 1.0f));
  const Vector3 e = Extents();
  Vector3 r(0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i] += std::fabs(m[j][i]) * e[j];
  return {c - r, c + r};
}

}  // namespace vc
