// Collider: the base of the box and sphere colliders physics queries find.
// A collider takes part while its component is enabled and its object active;
// its layer is its GameObject's layer. Shapes are given in the object's local
// space (center and size or radius) and follow the Transform: moving, rotating
// or scaling the object (or any parent) updates the collider before the next
// query. Trigger colliders are found by queries too (unless a query ignores
// triggers) and send OnTriggerEnter / OnTriggerExit to the components of both
// objects when they start or stop overlapping another collider.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace vc {

struct RaycastHit;

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector3 Center() const { return center_; }  // local units
  void SetCenter(const Vector3& center);
  int Layer() const;

  // World-space shape and axis-aligned bounds, as of now.
  ColliderShape WorldShape() const;
  Bounds GetBounds() const { return WorldShape().Aabb(); }
  // Ray against this collider alone (ignores layers, enabled state and triggers).
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  virtual ColliderShape ComputeShape(const Matrix4& world) const = 0;
  // Subclasses call this when a shape parameter changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  int physicsEntry_ = -1;  // slot in the physics world while registered
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
};

}  // namespace vc
