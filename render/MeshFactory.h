// Procedural meshes: every shape of the game is generated here, low-poly by
// default, centred on the origin with its long axis along Y. Round surfaces
// get smooth normals, flat faces sharp ones. Triangles face outwards
// (clockwise seen from outside, see Mesh.h).
#pragma once

#include "engine/Math.h"

#include <memory>

namespace vc {

class Mesh;

namespace MeshFactory {

std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
// A box with edges rounded by `radius` (clamped to half the smallest side),
// `segments` steps per rounded edge.
std::shared_ptr<Mesh> RoundedBox(Vector3 size = {1, 1, 1}, float radius = 0.15f, int segments = 3);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 16);
// A cylinder with hemispherical ends; `height` is the total length.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 12, int rings = 4);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
// Base at -height/2, apex at +height/2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 16);
// Ring around the Y axis.
std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tube = 0.15f, int segments = 24, int sides = 10);
// A unit quad in the XY plane facing -Z (towards a camera looking down +Z),
// uv 0..1: sprites and particles.
std::shared_ptr<Mesh> Quad();

}  // namespace MeshFactory

}  // namespace vc
