/*
 * Generates each shape by adding vertices with outward normals to a local MeshBuilder and
 * returning the new Mesh from Build. Cylinders, round bodies and tori grow row by row: a row is
 * kept as a list of indices, and Strip joins it to its neighbour. Corner order is free here, since
 * MeshBuilder turns triangles to their normals and drops those without area. Rows repeat their
 * first point at the end, so the texture coordinate can run on to 1.
 */
#include "render/MeshFactory.h"

#include "render/Mesh.h"
#include "render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace vc::MeshFactory {

namespace {

constexpr float kTau = 6.28318530718f;

struct Face {
  Vector3 n, u, v;
};
// The six faces of a cube: outward normal and two in-plane axes.
const Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }

// Samples along one axis of a rounded box face: the rounded zones at both
// ends, spaced so the projected points are evenly spread in angle.
std::vector<float> RoundedSamples(float half, float r, int seg) {
  // Holds 2 * (seg + 1) values in rising order: half 0.5, r 0.25 and seg 1 give -0.5, -0.25, 0.25
  // and 0.5. When r equals half, the two middle values coincide and the quads between them are
  // dropped for having no area.
  std::vector<float> s;
  const float inner = half - r;
  for (int i = 0; i <= seg; ++i) s.push_back(-inner - r * std::tan(0.25f * Mathf::PI * (1.0f - float(i) / seg)));
  // tan(45 degrees) is 1, so the last sample lands on the edge; with seg 3 the offsets are r times
  // 0, 0.268, 0.577 and 1, in steps of 15 degrees.
  for (int i = 0; i <= seg; ++i) s.push_back(inner + r * std::tan(0.25f * Mathf::PI * float(i) / seg));
  return s;
}

void Ring(MeshBuilder& b, float radius, float y, const Vector3& normalAxis, float normalY, int segments,
          float v, std::vector<uint32_t>& out) {
  out.clear();
  for (int i = 0; i <= segments; ++i) {
    const float a = kTau * i / segments;
    const float c = std::cos(a), s = std::sin(a);
    // A non-zero normalAxis.y gives the whole ring one flat normal; otherwise each normal points
    // out from the axis.
    Vector3 n = normalAxis.y != 0 ? normalAxis : Vector3(c, normalY, s);
    out.push_back(b.Vertex({radius * c, y, radius * s}, n, {float(i) / segments, v}));
  }
}

// Adds its own rim vertices instead of sharing those of the side, because the normals differ and
// the edge has to stay sharp.
void Cap(MeshBuilder& b, float radius, float y, float ny, int segments) {
  std::vector<uint32_t> ring;
  Ring(b, radius, y, {0, ny, 0}, 0, segments, 0, ring);
  const uint32_t c = b.Vertex({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) b.Triangle(c, ring[static_cast<size_t>(i)], ring[static_cast<size_t>(i + 1)]);
}

// Both rows must have the same length, as hi is indexed by the size of lo.
void Strip(MeshBuilder& b, const std::vector<uint32_t>& lo, const std::vector<uint32_t>& hi) {
  for (size_t i = 0; i + 1 < lo.size(); ++i) b.Quad(lo[i], lo[i + 1], hi[i + 1], hi[i]);
}

}  // namespace

std::shared_ptr<Mesh> Box(Vector3 size) {
  MeshBuilder b;
  const Vector3 h = size * 0.5f;
  for (const Face& f : kFaces) {
    // Each axis has one non-zero component, so the dot product picks the matching half size; fabs
    // makes a negative size act like a positive one.
    const Vector3 c = f.n * std::fabs(Dot(f.n, h));
    const Vector3 u = f.u * std::fabs(Dot(f.u, h));
    const Vector3 v = f.v * std::fabs(Dot(f.v, h));
    const uint32_t a = b.Vertex(c - u - v, f.n, {0, 0});
    const uint32_t b1 = b.Vertex(c + u - v, f.n, {1, 0});
    const uint32_t c1 = b.Vertex(c + u + v, f.n, {1, 1});
    const uint32_t d = b.Vertex(c - u + v, f.n, {0, 1});
    b.Quad(a, b1, c1, d);
  }
  return b.Build("Box");
}

std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int segments) {
  const Vector3 h = glm::abs(size) * 0.5f;
  const float r = Mathf::Clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  if (r <= 1e-5f) return Box(size);
  segments = std::clamp(segments, 1, 16);
  const Vector3 inner = h - Vector3(r);
  MeshBuilder b;
  for (const Face& f : kFaces) {
    const float hn = std::fabs(Dot(f.n, h));
    const auto su = RoundedSamples(std::fabs(Dot(f.u, h)), r, segments);
    const auto sv = RoundedSamples(std::fabs(Dot(f.v, h)), r, segments);
    const uint32_t base = b.VertexCount();
    for (size_t j = 0; j < sv.size(); ++j)
      for (size_t i = 0; i < su.size(); ++i) {
        const Vector3 q = f.n * hn + f.u * su[i] + f.v * sv[j];
        // The nearest point of the inner box is the centre of the rounding: on flat parts q - in
        // runs along f.n, at the all-positive corner it is (r, r, r). Its part along f.n is r,
        // which is above 1e-5 here, so normalize gets no zero vector.
        const Vector3 in = glm::clamp(q, -inner, inner);
        const Vector3 n = glm::normalize(q - in);
        b.Vertex(in + n * r, n, {float(i) / (su.size() - 1), float(j) / (sv.size() - 1)});
      }
    const uint32_t w = static_cast<uint32_t>(su.size());
    for (uint32_t j = 0; j + 1 < sv.size(); ++j)
      for (uint32_t i = 0; i + 1 < w; ++i)
        b.Quad(base + j * w + i, base + j * w + i + 1, base + (j + 1) * w + i + 1, base + (j + 1) * w + i);
  }
  return b.Build("RoundedBox");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  segments = std::clamp(segments, 3, 128);
  MeshBuilder b;
  std::vector<uint32_t> lo, hi;
  Ring(b, radius, -height * 0.5f, {0, 0, 0}, 0, segments, 0, lo);
  Ring(b, radius, height * 0.5f, {0, 0, 0}, 0, segments, 1, hi);
  Strip(b, lo, hi);
  Cap(b, radius, height * 0.5f, 1, segments);
  Cap(b, radius, -height * 0.5f, -1, segments);
  return b.Build("Cylinder");
}

namespace {
// Latitude rings from the south to the north pole; the northern half is
// lifted by `lift` (a capsule's body), the southern half lowered by it.
std::shared_ptr<Mesh> RoundBody(const char* name, float radius, float lift, int segments, int rings) {
  segments = std::clamp(segments, 3, 128);
  rings = std::clamp(rings, 1, 64);
  MeshBuilder b;
  std::vector<uint32_t> prev, cur;
  // Index of the last row, so that v ends at 1: a sphere with 4 rings per half has rows 0 to 8, a
  // capsule 0 to 9, as its equator occurs twice.
  const int total = 2 * rings + (lift > 0 ? 1 : 0);
  int k = 0;
  for (int hemi = 0; hemi < 2; ++hemi)
    for (int j = 0; j <= rings; ++j) {
      if (hemi == 1 && j == 0 && lift <= 0) continue;  // a sphere shares its equator
      const float phi = hemi == 0 ? -0.5f * Mathf::PI + 0.5f * Mathf::PI * j / rings : 0.5f * Mathf::PI * j / rings;
      // With lift above 0 the equators lie at -lift and +lift, and the strip between them is the
      // straight side.
      const float off = hemi == 0 ? -lift : lift;
      cur.clear();
      for (int i = 0; i <= segments; ++i) {
        const float a = kTau * i / segments;
        const Vector3 n(std::cos(phi) * std::cos(a), std::sin(phi), std::cos(phi) * std::sin(a));
        cur.push_back(b.Vertex(n * radius + Vector3(0, off, 0), n, {float(i) / segments, float(k) / total}));
      }
      if (!prev.empty()) Strip(b, prev, cur);
      std::swap(prev, cur);
      ++k;
    }
  return b.Build(name);
}
}  // namespace

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
  // Height 2 and radius 0.5 give a lift of 0.5; a height up to twice the radius gives 0 and so a
  // plain sphere.
  const float lift = std::max(0.0f, height * 0.5f - radius);
  return RoundBody("Capsule", radius, lift, segments, rings);
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  // Here rings counts both halves: 10 becomes 5 per half, 7 becomes 3.
  return RoundBody("Sphere", radius, 0, segments, std::max(1, rings / 2));
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  segments = std::clamp(segments, 3, 128);
  MeshBuilder b;
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // Side normals lean up by the slope.
  const float slope = radius / std::max(height, 1e-6f);
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments, am = 0.5f * (a0 + a1);
    // The side goes in by radius while it rises by height, so a normal of (1, slope) is
    // perpendicular to it; Vertex scales it to length 1.
    const Vector3 n0(std::cos(a0), slope, std::sin(a0)), n1(std::cos(a1), slope, std::sin(a1)),
        nm(std::cos(am), slope, std::sin(am));
    const uint32_t p0 = b.Vertex({radius * std::cos(a0), y0, radius * std::sin(a0)}, n0, {float(i) / segments, 0});
    const uint32_t p1 = b.Vertex({radius * std::cos(a1), y0, radius * std::sin(a1)}, n1, {float(i + 1) / segments, 0});
    // Each segment has its own apex vertex, since a shared one could hold just one normal for all
    // sides.
    const uint32_t apex = b.Vertex({0, y1, 0}, nm, {(i + 0.5f) / segments, 1});
    b.Triangle(p0, p1, apex);
  }
  Cap(b, radius, y0, -1, segments);
  return b.Build("Cone");
}

std::shared_ptr<Mesh> Torus(float radius, float tube, int segments, int sides) {
  segments = std::clamp(segments, 3, 256);
  sides = std::clamp(sides, 3, 64);
  MeshBuilder b;
  std::vector<uint32_t> prev, cur;
  for (int i = 0; i <= segments; ++i) {
    const float t = kTau * i / segments;
    const Vector3 c(radius * std::cos(t), 0, radius * std::sin(t));
    cur.clear();
    for (int j = 0; j <= sides; ++j) {
      const float p = kTau * j / sides;
      const Vector3 n(std::cos(p) * std::cos(t), std::sin(p), std::cos(p) * std::sin(t));
      // The tube's centre lies at radius, so the outer edge is at radius + tube, 0.65 by default.
      cur.push_back(b.Vertex(c + n * tube, n, {float(i) / segments, float(j) / sides}));
    }
    if (!prev.empty()) Strip(b, prev, cur);
    std::swap(prev, cur);
  }
  return b.Build("Torus");
}

std::shared_ptr<Mesh> Quad() {
  MeshBuilder b;
  const Vector3 n(0, 0, -1);
  const uint32_t a = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
  const uint32_t c = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
  const uint32_t d = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
  const uint32_t e = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
  // In this order the cross product points to +Z, against n, so Triangle swaps two corners in both
  // halves.
  b.Quad(a, c, d, e);
  return b.Build("Quad");
}

}  // namespace vc::MeshFactory
