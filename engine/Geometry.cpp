/*
 * Turns collider boxes and spheres into world space and answers overlap and ray queries on them.
 * MakeObb and MakeSphere take the scale out of the matrix, so the tests can rely on unit axes and
 * world-unit sizes. The ColliderShape overloads only choose the matching pair test by kind.
 * Overlap tests count touching as overlap, and the ray tests write `hit` only when they return
 * true.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vc {

namespace {
constexpr float kParallel = 1e-8f;

// The world direction of local axis i, with its length as the scale along it; the fourth component
// is dropped.
Vector3 Column(const Matrix4& m, int i) { return Vector3(m[i]); }
}  // namespace

Bounds ColliderShape::Aabb() const {
  if (kind == Kind::Sphere) {
    Vector3 r(sphere.radius);
    return {sphere.center - r, sphere.center + r};
  }
  return ObbBounds(box);
}

Obb MakeObb(const Matrix4& world, const Vector3& center, const Vector3& size) {
  Obb box;
  box.center = Vector3(world * Vector4(center, 1.0f));
  for (int i = 0; i < 3; ++i) {
    Vector3 col = Column(world, i);
    float scale = glm::length(col);
    // A zero scale keeps the unit axis: the box is flat along it anyway.
    box.axis[i] = scale > 0 ? col / scale : Vector3(i == 0, i == 1, i == 2);
    // The axis was normalised, so its scale moves into the half extent: size 2 under scale 3 gives
    // 2 * 0.5 * 3 = 3. A negative size is treated as positive.
    box.half[i] = std::abs(size[i]) * 0.5f * scale;
  }
  return box;
}

Sphere MakeSphere(const Matrix4& world, const Vector3& center, float radius) {
  // A sphere can't stretch, so the largest scale is used and the result covers the scaled shape:
  // radius 0.5 under scales 1, 2 and 3 becomes 1.5.
  float scale = std::max({glm::length(Column(world, 0)), glm::length(Column(world, 1)), glm::length(Column(world, 2))});
  return {Vector3(world * Vector4(center, 1.0f)), std::abs(radius) * scale};
}

Bounds ObbBounds(const Obb& box) {
  Vector3 extent(0);
  // Adds up how far each half axis reaches along x, y and z. A box with halves of 1 turned 45
  // degrees about z reaches 0.707 + 0.707 = 1.414 along x and y.
  for (int i = 0; i < 3; ++i) extent += glm::abs(box.axis[i]) * box.half[i];
  return {box.center - extent, box.center + extent};
}

bool Overlaps(const Sphere& a, const Sphere& b) {
  Vector3 d = a.center - b.center;
  float r = a.radius + b.radius;
  return glm::dot(d, d) <= r * r;
}

bool Overlaps(const Sphere& s, const Obb& box) {
  Vector3 d = s.center - box.center;
  Vector3 closest = box.center;
  // Clamping the centre's offset along each box axis gives the closest point of the box. A centre
  // inside the box is its own closest point, so the gap is zero and they overlap.
  for (int i = 0; i < 3; ++i) closest += box.axis[i] * std::clamp(glm::dot(d, box.axis[i]), -box.half[i], box.half[i]);
  Vector3 gap = s.center - closest;
  return glm::dot(gap, gap) <= s.radius * s.radius;
}

bool Overlaps(const Obb& a, const Obb& b) {
  // Separating axis test: the 3 + 3 face axes and the 9 edge cross products,
  // all in a's frame. The epsilon keeps near-parallel edges from producing a
  // false separating axis out of rounding noise.
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(a.axis[i], b.axis[j]);
      AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
    }
  Vector3 tw = b.center - a.center;
  float t[3] = {glm::dot(tw, a.axis[0]), glm::dot(tw, a.axis[1]), glm::dot(tw, a.axis[2])};
  for (int i = 0; i < 3; ++i) {
    float rb = b.half[0] * AbsR[i][0] + b.half[1] * AbsR[i][1] + b.half[2] * AbsR[i][2];
    if (std::abs(t[i]) > a.half[i] + rb) return false;
  }
  // The offset is known in a's frame, so it is projected onto b's axis through column j of R.
  for (int j = 0; j < 3; ++j) {
    float ra = a.half[0] * AbsR[0][j] + a.half[1] * AbsR[1][j] + a.half[2] * AbsR[2][j];
    float d = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::abs(d) > ra + b.half[j]) return false;
  }
  // Axis i of a crossed with axis j of b. Each box's own axis is perpendicular to the product, so
  // only its other two axes add to the radius. The product isn't normalised: distance and radii
  // scale by the same length.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = a.half[i1] * AbsR[i2][j] + a.half[i2] * AbsR[i1][j];
      float rb = b.half[j1] * AbsR[i][j2] + b.half[j2] * AbsR[i][j1];
      float d = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      if (std::abs(d) > ra + rb) return false;
    }
  }
  return true;
}

bool Overlaps(const Sphere& s, const ColliderShape& shape) {
  return shape.kind == ColliderShape::Kind::Sphere ? Overlaps(s, shape.sphere) : Overlaps(s, shape.box);
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
  using K = ColliderShape::Kind;
  if (a.kind == K::Sphere) return Overlaps(a.sphere, b);
  // Overlap is symmetric, so the sphere can go first and one sphere-box test serves both orders.
  if (b.kind == K::Sphere) return Overlaps(b.sphere, a.box);
  return Overlaps(a.box, b.box);
}

// Slab test: the ray is inside the box where its intervals between the three pairs of faces
// overlap. From x = -3 towards +x, a box with half 0.5 at the origin gives t1 = 2.5 and t2 = 3.5,
// so the distance is 2.5 and the normal is -x.
bool RayIntersects(const Vector3& origin, const Vector3& dir, float maxDistance, const Obb& box, RayHitInfo& hit) {
  float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0;
  Vector3 rel = origin - box.center;
  for (int i = 0; i < 3; ++i) {
    float o = glm::dot(rel, box.axis[i]);
    float d = glm::dot(dir, box.axis[i]);
    // Parallel to these faces the ray never crosses them, and dividing by d would blow up. It
    // misses if it starts outside the slab; otherwise this axis sets no limit.
    if (std::abs(d) < kParallel) {
      if (std::abs(o) > box.half[i]) return false;
      continue;
    }
    float t1 = (-box.half[i] - o) / d, t2 = (box.half[i] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tMin) {
      tMin = t1;
      enterAxis = i;
      // Moving along the positive axis, the ray enters through the negative face, so the normal
      // points back against it.
      enterSign = d > 0 ? -1.0f : 1.0f;
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  if (enterAxis < 0 || tMin < 0 || tMin > maxDistance) return false;  // inside, behind or too far
  hit.distance = tMin;
  hit.normal = box.axis[enterAxis] * enterSign;
  return true;
}

// Solves the quadratic for a unit direction, whose leading factor is 1; another length would give
// wrong distances. From 3 units away, aimed at the centre of a sphere of radius 1, b = -3, c = 8
// and disc = 1, so t = 3 - 1 = 2.
bool RayIntersects(const Vector3& origin, const Vector3& dir, float maxDistance, const Sphere& s, RayHitInfo& hit) {
  Vector3 m = origin - s.center;
  float b = glm::dot(m, dir);
  float c = glm::dot(m, m) - s.radius * s.radius;
  // c is zero on the surface, so a ray starting exactly there counts as inside.
  if (c <= 0) return false;  // starts inside
  if (b > 0) return false;   // pointing away
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  hit.distance = std::max(t, 0.0f);
  Vector3 n = origin + dir * hit.distance - s.center;
  float len = glm::length(n);
  // A sphere of radius 0 can leave no direction from its centre, so the normal faces the ray.
  hit.normal = len > 0 ? n / len : -dir;
  return true;
}

bool RayIntersects(const Vector3& origin, const Vector3& dir, float maxDistance, const ColliderShape& shape,
                   RayHitInfo& hit) {
  return shape.kind == ColliderShape::Kind::Sphere ? RayIntersects(origin, dir, maxDistance, shape.sphere, hit)
                                                   : RayIntersects(origin, dir, maxDistance, shape.box, hit);
}

}  // namespace vc
