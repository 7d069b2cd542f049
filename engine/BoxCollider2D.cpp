#include "engine/BoxCollider2D.h"

#include "engine/Transform.h"

#include <cmath>

namespace vc {

bool BoxCollider2D::OverlapPoint(const Vector2& worldPoint) const {
  // The rectangle's centre and half edges projected on XY: p = c + a*u + b*v.
  const Matrix4& m = GetTransform()->LocalToWorldMatrix();
  Vector2 c(m * Vector4(Offset(), 0, 1));
  Vector2 u = Vector2(m[0]) * (size_.x * 0.5f);
  Vector2 v = Vector2(m[1]) * (size_.y * 0.5f);
  float det = u.x * v.y - u.y * v.x;
  if (std::abs(det) < 1e-12f) return false;  // squashed to a line: nothing to touch
  Vector2 d = worldPoint - c;
  float a = (d.x * v.y - d.y * v.x) / det;
  float b = (u.x * d.y - u.y * d.x) / det;
  return std::abs(a) <= 1.0f && std::abs(b) <= 1.0f;
}

}  // namespace vc
