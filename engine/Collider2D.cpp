/*
 * Registers a flat collider with Physics2D while it is live, and takes its world Z from the
 * transformed offset, so tilt counts too.
 */
#include "engine/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Physics2D.h"

namespace vc {

Collider2D::~Collider2D() {
  if (registered_) Physics2D::Unregister(this);
}

int Collider2D::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }
float Collider2D::WorldZ() const { return GetTransform()->TransformPoint(Vector3(offset_, 0)).z; }
void Collider2D::OnEnable() { Physics2D::Register(this); }
void Collider2D::OnDisable() { Physics2D::Unregister(this); }

}  // namespace vc
