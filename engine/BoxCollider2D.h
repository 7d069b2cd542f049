// BoxCollider2D: a rectangle of local `size` around the local offset.
#pragma once

#include "engine/Collider2D.h"

namespace vc {

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(const Vector2& size) : size_(size) {}

  Vector2 Size() const { return size_; }  // local units
  void SetSize(const Vector2& size) { size_ = size; }

  bool OverlapPoint(const Vector2& worldPoint) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace vc
