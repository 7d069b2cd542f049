// SphereCollider: a sphere of local `radius` around the local center; under a
// non-uniform scale it takes the largest axis scale, so it stays a sphere.
#pragma once

#include "engine/Collider.h"

namespace vc {

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const Vector3& center = Vector3(0)) : radius_(radius) { SetCenter(center); }

  float Radius() const { return radius_; }  // local units
  void SetRadius(float radius);

 protected:
  ColliderShape ComputeShape(const Matrix4& world) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace vc
