/*
 * Passes queries and the trigger step on to the single PhysicsWorld, and adds an overlap query
 * that returns a vector.
 */
#include "engine/Physics.h"

#include "engine/Collider.h"
#include "engine/PhysicsWorld.h"

namespace vc {

Transform* RaycastHit::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int maxResults,
                                   int layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Get().OverlapSphere(center, radius, results, maxResults, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
  // The world reports a collider at most once per query, so a buffer as long as the collider count
  // cannot cut the result short. It is then shrunk to the number found. With no colliders the
  // limit is 0 and the query returns 0.
  std::vector<Collider*> out(static_cast<size_t>(ColliderCount()));
  out.resize(static_cast<size_t>(OverlapSphereNonAlloc(center, radius, out.data(), ColliderCount(), layerMask, triggers)));
  return out;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

void Physics::UpdateTriggers() { PhysicsWorld::Get().UpdateTriggers(); }

int Physics::ColliderCount() { return PhysicsWorld::Get().Count(); }

}  // namespace vc
