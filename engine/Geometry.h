// Geometry: the shapes of physics queries and their intersection tests.
// Boxes are oriented (orthonormal axes, half extents in world units); a
// collider whose transform has a non-uniform scale under a rotated parent is
// approximated by the box of its scaled axes, as lossy scale does elsewhere.
// Rays take a normalised direction; a ray that starts inside a shape does not
// hit it (queries look for surfaces the ray enters).
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace vc {

// Axis-aligned box in world units.
struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  Vector3 Extents() const { return (max - min) * 0.5f; }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  bool Contains(const Vector3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

struct Obb {
  Vector3 center{0, 0, 0};
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // orthonormal
  Vector3 half{0.5f, 0.5f, 0.5f};                       // half extents along the axes
};

struct Sphere {
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
};

// A collider's shape in world space.
struct ColliderShape {
  enum class Kind : uint8_t { Box, Sphere } kind = Kind::Box;
  Obb box;
  Sphere sphere;
  Bounds Aabb() const;
};

struct RayHitInfo {
  float distance = 0;
  Vector3 normal{0, 0, 0};
};

// The box `size` around local `center` under a world matrix.
Obb MakeObb(const Matrix4& world, const Vector3& center, const Vector3& size);
// The sphere of local `radius` around `center`, scaled by the largest axis scale.
Sphere MakeSphere(const Matrix4& world, const Vector3& center, float radius);

Bounds ObbBounds(const Obb& box);
bool Overlaps(const Sphere& a, const Sphere& b);
bool Overlaps(const Sphere& s, const Obb& box);
bool Overlaps(const Obb& a, const Obb& b);  // separating axis test
bool Overlaps(const ColliderShape& a, const ColliderShape& b);
bool Overlaps(const Sphere& s, const ColliderShape& shape);

// Entry distance along a normalised direction within maxDistance.
bool RayIntersects(const Vector3& origin, const Vector3& dir, float maxDistance, const Obb& box, RayHitInfo& hit);
bool RayIntersects(const Vector3& origin, const Vector3& dir, float maxDistance, const Sphere& s, RayHitInfo& hit);
bool RayIntersects(const Vector3& origin, const Vector3& dir, float maxDistance, const ColliderShape& shape,
                   RayHitInfo& hit);

}  // namespace vc
