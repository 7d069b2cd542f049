/*
 * Keeps a 3D collider's entry in PhysicsWorld in step with its lifecycle: enabling adds it,
 * disabling removes it, and trigger, center or size changes are reported there. The world shape is
 * worked out from the Transform at each call, so the single-collider ray test needs no
 * registration.
 */
#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"

#include <cmath>

namespace vc {

Collider::~Collider() {
  if (physicsEntry_ >= 0) PhysicsWorld::Get().Remove(this, false);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  PhysicsWorld::Get().TriggerChanged(this);
}

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

int Collider::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }

ColliderShape Collider::WorldShape() const { return ComputeShape(GetTransform()->LocalToWorldMatrix()); }

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) {
  const float length = glm::length(direction);
  // The negated comparisons also reject NaN, which fails every ordering test. A zero direction
  // must stop here because the next line divides by its length.
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return false;
  const Vector3 dir = direction / length;
  RayHitInfo info;
  if (!RayIntersects(origin, dir, maxDistance, WorldShape(), info)) return false;
  hit.collider = this;
  hit.distance = info.distance;
  hit.normal = info.normal;
  hit.point = origin + dir * info.distance;
  return true;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }
void Collider::ShapeChanged() { PhysicsWorld::Get().ShapeChanged(this); }

}  // namespace vc
