/*
 * Supplies the sphere form of a collider: the radius stays in local units until ComputeShape
 * applies the world matrix.
 */
#include "engine/SphereCollider.h"

namespace vc {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::ComputeShape(const Matrix4& world) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.sphere = MakeSphere(world, Center(), radius_);
  return shape;
}

}  // namespace vc
