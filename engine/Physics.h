// Physics queries: sphere overlaps and ray casts against box and sphere
// colliders, filtered by layer mask and, optionally, leaving out triggers; and
// trigger contacts, computed once per fixed step. There are no rigid bodies:
// nothing in the game moves by physics.
//
// Colliders live in a grid of horizontal slabs (world Y buckets of
// kBucketHeight units), so a query near a hand visits only the colliders of
// the slab or two around it, however tall the ladder is. A collider moved by
// its Transform (or any parent) is re-bucketed before the next query; the
// cost is paid by the colliders that moved, not by all of them. Colliders
// taller than kMaxBucketSpan slabs sit in a short list every query visits.
//
// Colliders marked for destruction are no longer found, although the
// component itself lives until the end of the frame.
#pragma once

#include "engine/LayerMask.h"
#include "engine/Math.h"

#include <limits>
#include <vector>

namespace vc {

class Collider;
class Transform;

enum class QueryTriggers : uint8_t { Collide, Ignore };

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;  // world units from the ray's origin
  Collider* collider = nullptr;
  Transform* GetTransform() const;
};

class Physics {
 public:
  static constexpr float kBucketHeight = 10.0f;  // world units: one rung slot
  static constexpr int kMaxBucketSpan = 32;

  // Fills up to maxResults colliders touching the sphere; returns how many.
  static int OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int maxResults,
                                   int layerMask = LayerMask::kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  // The nearest collider the ray enters within maxDistance (direction need not
  // be normalised; a zero direction hits nothing).
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask = LayerMask::kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit) {
    return Raycast(origin, direction, std::numeric_limits<float>::infinity(), hit);
  }

  // Computes trigger contacts now and sends enter/exit; the frame loop calls
  // it after every fixed step.
  static void UpdateTriggers();

  static int ColliderCount();  // colliders taking part now
};

}  // namespace vc
