#include "engine/Geometry.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {
using namespace vc;

Obb Box(Vector3 center, Vector3 half, Vector3 eulerDegrees = Vector3(0)) {
  Matrix4 world = glm::translate(Matrix4(1), center) * glm::mat4_cast(QuaternionFromEuler(eulerDegrees));
  return MakeObb(world, Vector3(0), half * 2.0f);
}

TEST(Geometry, BoxesSeparateOnlyWhenSomeAxisSeparatesThem) {
  struct Case {
    const char* what;
    Obb a, b;
    bool overlaps;
  };
  const Obb cube = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
  const Case cases[] = {
      {"touching faces", cube, Box({1, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
      {"apart on x", cube, Box({1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
      // A diamond near the cube's corner: the bounding boxes overlap, the shapes do not.
      {"diamond off the corner", cube, Box({1.0f, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 45}), false},
      {"diamond into the corner", cube, Box({0.8f, 0.8f, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 45}), true},
      // Two crossed bars turned on their long axes: only the edge cross axis (x × z = y) separates them.
      {"crossed ridges apart", Box({0, 0, 0}, {2, 0.1f, 0.1f}, {45, 0, 0}), Box({0, 0.3f, 0}, {0.1f, 0.1f, 2}, {0, 0, 45}),
       false},
      {"crossed ridges touching", Box({0, 0, 0}, {2, 0.1f, 0.1f}, {45, 0, 0}),
       Box({0, 0.25f, 0}, {0.1f, 0.1f, 2}, {0, 0, 45}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.what;
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.what << " (swapped)";
  }
}

TEST(Geometry, SphereAgainstRotatedBoxUsesTheClosestPoint) {
  // A 10 x 1 x 1 bar turned upright.
  const Obb bar = Box({0, 0, 0}, {5, 0.5f, 0.5f}, {0, 0, 90});
  EXPECT_TRUE(Overlaps(Sphere{{0, 4.9f, 0}, 0.1f}, bar));
  EXPECT_FALSE(Overlaps(Sphere{{4, 0, 0}, 0.1f}, bar));
  // Off the corner: within 0.5 of both faces' planes, but 0.707 from the edge.
  EXPECT_FALSE(Overlaps(Sphere{{1.0f, 5.5f, 0}, 0.7f}, bar));
  EXPECT_TRUE(Overlaps(Sphere{{1.0f, 5.5f, 0}, 0.71f}, bar));
}

TEST(Geometry, RaysReportEntryDistanceAndFaceNormal) {
  const Obb box = Box({0, 10, 0}, {1, 1, 1}, {0, 45, 0});
  RayHitInfo hit;
  // Turned 45 degrees about Y, an edge faces the ray at x = -sqrt(2).
  ASSERT_TRUE(RayIntersects({-10, 10, 0}, {1, 0, 0}, 100, box, hit));
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f);
  ASSERT_TRUE(RayIntersects({0, 0, 0}, {0, 1, 0}, 100, box, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-5f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-5f);
  EXPECT_FALSE(RayIntersects({0, 0, 0}, {0, 1, 0}, 8.9f, box, hit));    // too short
  EXPECT_FALSE(RayIntersects({0, 10, 0}, {0, 1, 0}, 100, box, hit));    // starts inside
  EXPECT_FALSE(RayIntersects({0, 0, 0}, {0, -1, 0}, 100, box, hit));    // behind

  const Sphere s{{0, 0, 5}, 1};
  ASSERT_TRUE(RayIntersects({0, 0, 0}, {0, 0, 1}, 100, s, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-5f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
  EXPECT_FALSE(RayIntersects({0, 0, 5}, {0, 0, 1}, 100, s, hit));
  EXPECT_FALSE(RayIntersects({0, 1.01f, 0}, {0, 0, 1}, 100, s, hit));
}

TEST(Geometry, ShapesFollowScaleIncludingMirroring) {
  Matrix4 world = glm::scale(Matrix4(1), Vector3(-2, 3, 1));
  Obb box = MakeObb(world, Vector3(1, 0, 0), Vector3(1, 1, 1));
  EXPECT_EQ(box.center, Vector3(-2, 0, 0));
  EXPECT_EQ(box.half, Vector3(1, 1.5f, 0.5f));
  Bounds b = ObbBounds(box);
  EXPECT_EQ(b.min, Vector3(-3, -1.5f, -0.5f));
  EXPECT_EQ(b.max, Vector3(-1, 1.5f, 0.5f));
  EXPECT_EQ(MakeSphere(world, Vector3(0), 0.5f).radius, 1.5f);  // the largest axis scale
}

}  // namespace
