/*
 * Builds a box shape from the world matrix, centre and size; SetSize stores before calling
 * ShapeChanged.
 */
#include "engine/BoxCollider.h"

namespace vc {

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::ComputeShape(const Matrix4& world) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.box = MakeObb(world, Center(), size_);
  return shape;
}

}  // namespace vc
