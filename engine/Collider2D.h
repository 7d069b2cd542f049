// Collider2D: a flat collider in the XY plane, found by Physics2D ray
// intersections (the touch receivers of flat, screen-facing objects). It lies
// at its Transform's world Z; its outline follows the Transform's position,
// rotation about Z and scale. It is a separate family from the 3D colliders:
// 3D queries never see it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vc {

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  Vector2 Offset() const { return offset_; }  // local units
  void SetOffset(const Vector2& offset) { offset_ = offset; }
  int Layer() const;

  // Whether a world point, projected on the XY plane, lies inside the outline.
  virtual bool OverlapPoint(const Vector2& worldPoint) const = 0;
  float WorldZ() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D() = default;

 private:
  friend class Physics2D;
  bool registered_ = false;
  bool isTrigger_ = false;
  Vector2 offset_{0, 0};
};

}  // namespace vc
