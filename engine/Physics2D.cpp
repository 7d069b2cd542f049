/*
 * Keeps the registered 2D colliders in one list and tests a ray against them in order of
 * registration. The ray is cut with a collider's Z plane, and the outline test then runs on the XY
 * of that crossing.
 */
#include "engine/Physics2D.h"

#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vc {
namespace {
std::vector<Collider2D*>& All() {
  static std::vector<Collider2D*> all;
  return all;
}
}  // namespace

Transform* RaycastHit2D::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }

void Physics2D::Register(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  All().push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  // The rest keep their order, which decides ties between equally near colliders.
  std::erase(All(), c);
}

int Physics2D::ColliderCount() { return static_cast<int>(All().size()); }

RaycastHit2D Physics2D::GetRayIntersection(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask) {
  RaycastHit2D best;
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which fails every ordered comparison.
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return best;
  const Vector3 dir = direction / length;
  if (dir.z == 0) return best;  // parallel to every collider's plane
  float bestDistance = maxDistance;
  for (Collider2D* c : All()) {
    if (c->IsDestroyed() || !LayerMask::Contains(layerMask, c->Layer())) continue;
    // As dir has length 1, t is a distance: from z = -10 with dir.z = 0.5, a collider at z = 0 is
    // met at t = 20.
    float t = (c->WorldZ() - origin.z) / dir.z;
    if (t < 0 || t > bestDistance || (best.collider && t == bestDistance)) continue;  // ties: first registered
    Vector3 p = origin + dir * t;
    if (!c->OverlapPoint(Vector2(p))) continue;
    bestDistance = t;
    best = {Vector2(p), t, c};
  }
  return best;
}

}  // namespace vc
