// BoxCollider: a box of local `size` around the local center, oriented and
// scaled with its Transform.
#pragma once

#include "engine/Collider.h"

namespace vc {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3(0)) : size_(size) { SetCenter(center); }

  Vector3 Size() const { return size_; }  // local units
  void SetSize(const Vector3& size);

 protected:
  ColliderShape ComputeShape(const Matrix4& world) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace vc
