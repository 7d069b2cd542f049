/*
 * Gathers coloured, transformed copies of meshes in one builder, and supplies the primitives to
 * feed it. Each Aggiungi returns the object itself, so calls can be chained; the overload taking
 * position, angles and scale goes through Trs to the matrix one. The primitives are made on first
 * use and then shared by reference.
 */
#include "presentation/Composizione.h"

#include "render/Mesh.h"
#include "render/MeshFactory.h"

namespace vc {

Matrix4 Composizione::Trs(const Vector3& posizione, const Vector3& euler, const Vector3& scala) {
  // Each factor multiplies on the right, so a point is scaled first, then turned, then moved;
  // another order would skew the part or swing it around the origin.
  Matrix4 m = glm::translate(Matrix4(1.0f), posizione);
  m = m * glm::mat4_cast(QuaternionFromEuler(euler));
  return glm::scale(m, scala);
}

Composizione& Composizione::Aggiungi(const Mesh& mesh, const Matrix4& m, const Color& colore) {
  // The mesh's triangle indices count from its own first vertex, so the part is filled in a fresh
  // builder where they still match.
  MeshBuilder parte;
  parte.SetColor(colore);
  const auto& p = mesh.Positions();
  const auto& n = mesh.Normals();
  const auto& uv = mesh.Uvs();
  // A mesh with too few normals or UVs gets an upward normal and a zero UV for the remaining
  // vertices.
  for (size_t i = 0; i < p.size(); ++i)
    parte.Vertex(p[i], i < n.size() ? n[i] : Vector3(0, 1, 0), i < uv.size() ? uv[i] : Vector2(0));
  const auto& t = mesh.Triangles(0);
  // An incomplete last triangle is dropped: seven indices give two triangles.
  for (size_t i = 0; i + 2 < t.size(); i += 3) parte.Triangle(t[i], t[i + 1], t[i + 2]);
  builder_.Append(parte, m);
  return *this;
}

Composizione& Composizione::Aggiungi(const Mesh& mesh, const Vector3& posizione, const Color& colore,
                                     const Vector3& euler, const Vector3& scala) {
  return Aggiungi(mesh, Trs(posizione, euler, scala), colore);
}

Composizione& Composizione::Aggiungi(const Composizione& altra, const Matrix4& m) {
  builder_.Append(altra.builder_, m);
  return *this;
}

namespace Forme {

namespace {
const Mesh& Tieni(std::shared_ptr<Mesh> m) {
  // Kept for the whole run: compositions read them while building templates.
  static std::vector<std::shared_ptr<Mesh>> tenute;
  tenute.push_back(m);
  return *m;
}

std::shared_ptr<Mesh> CostruisciPiramide() {
  MeshBuilder b;
  const Vector3 apice(0, 0.5f, 0);
  const Vector3 base[4] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    const Vector3& a = base[i];
    const Vector3& c = base[(i + 1) % 4];
    Vector3 n = glm::normalize(glm::cross(c - a, apice - a));
    // The sum points from the origin towards the face. For the first side the cross product runs
    // along (0, -0.5, 1) and the sum is (0, -0.5, -1); their dot product is negative, so the
    // normal is flipped.
    if (glm::dot(n, a + c + apice) < 0) n = -n;  // outwards from the centre
    // Sides share no vertices, so each keeps its own flat normal and the edges stay sharp.
    b.Triangle(b.Vertex(a, n), b.Vertex(c, n), b.Vertex(apice, n));
  }
  const Vector3 giu(0, -1, 0);
  b.Quad(b.Vertex(base[0], giu), b.Vertex(base[1], giu), b.Vertex(base[2], giu), b.Vertex(base[3], giu));
  return b.Build("Piramide");
}
}  // namespace

// Here and below, the local static builds the mesh on the first call only, and Tieni holds the
// owning pointer that keeps the reference valid.
const Mesh& Cubo() { static const Mesh& m = Tieni(MeshFactory::Box()); return m; }
const Mesh& CuboArrotondato() { static const Mesh& m = Tieni(MeshFactory::RoundedBox(Vector3(1), 0.15f, 2)); return m; }
const Mesh& Sfera() { static const Mesh& m = Tieni(MeshFactory::Sphere(0.5f, 10, 7)); return m; }
const Mesh& SferaLiscia() { static const Mesh& m = Tieni(MeshFactory::Sphere(0.5f, 16, 10)); return m; }
const Mesh& Cilindro() { static const Mesh& m = Tieni(MeshFactory::Cylinder(0.5f, 1.0f, 10)); return m; }
const Mesh& Cono() { static const Mesh& m = Tieni(MeshFactory::Cone(0.5f, 1.0f, 10)); return m; }
const Mesh& Piramide() { static const Mesh& m = Tieni(CostruisciPiramide()); return m; }
const Mesh& Anello() { static const Mesh& m = Tieni(MeshFactory::Torus(0.5f, 0.12f, 18, 6)); return m; }
const Mesh& Capsula() { static const Mesh& m = Tieni(MeshFactory::Capsule(0.5f, 2.0f, 10, 3)); return m; }

}  // namespace Forme

}  // namespace vc
