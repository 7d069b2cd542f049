// Physics2D: ray intersections with the flat XY-plane colliders. A 3D ray (a
// camera ray through a touch) meets each 2D collider where it crosses that
// collider's Z; the nearest crossing inside an outline wins. There are few such
// colliders (touch areas), so they are kept in one plain list.
#pragma once

#include "engine/LayerMask.h"
#include "engine/Math.h"

namespace vc {

class Collider2D;
class Transform;

struct RaycastHit2D {
  Vector2 point{0, 0};  // world XY of the crossing
  float distance = 0;   // world units along the ray
  Collider2D* collider = nullptr;
  Transform* GetTransform() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // The first 2D collider the ray crosses within maxDistance on the given layers.
  static RaycastHit2D GetRayIntersection(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         int layerMask = LayerMask::kDefaultRaycastLayers);
  static int ColliderCount();

 private:
  friend class Collider2D;
  static void Register(Collider2D* c);
  static void Unregister(Collider2D* c);
};

}  // namespace vc
