// Composizione: bakes many primitive shapes, each moved, turned, scaled and
// coloured, into one vertex-coloured mesh. A rung's decorations or a whole
// scenery set then draws as a single mesh, so repeats of it are one instanced
// draw call however many parts it has. Colours ride in the vertices; the
// material's main colour multiplies them (the environment's tint).
#pragma once

#include "engine/Math.h"
#include "render/MeshBuilder.h"

#include <memory>
#include <string>

namespace vc {

class Mesh;

class Composizione {
 public:
  // Adds every triangle of `mesh` (sub-mesh 0) moved by `m`, coloured `colore`.
  Composizione& Aggiungi(const Mesh& mesh, const Matrix4& m, const Color& colore);
  // Position, Euler degrees (the game's Z-X-Y order) and scale.
  Composizione& Aggiungi(const Mesh& mesh, const Vector3& posizione, const Color& colore,
                         const Vector3& euler = Vector3(0), const Vector3& scala = Vector3(1));
  // Appends another composition moved by `m`.
  Composizione& Aggiungi(const Composizione& altra, const Matrix4& m);
  bool IsVuota() const { return builder_.VertexCount() == 0; }
  std::shared_ptr<Mesh> Costruisci(const std::string& nome) const { return builder_.Build(nome); }

  static Matrix4 Trs(const Vector3& posizione, const Vector3& euler = Vector3(0), const Vector3& scala = Vector3(1));

 private:
  MeshBuilder builder_;
};

// Shared low-poly primitives (built once, read-only): the parts compositions are made of.
namespace Forme {
const Mesh& Cubo();             // 1 × 1 × 1
const Mesh& CuboArrotondato();  // 1 × 1 × 1, edges rounded by 0.15
const Mesh& Sfera();            // radius 0.5, 10 segments
const Mesh& SferaLiscia();      // radius 0.5, 16 segments
const Mesh& Cilindro();         // radius 0.5, height 1, along Y, 10 segments
const Mesh& Cono();             // radius 0.5, height 1, apex at +0.5
const Mesh& Piramide();         // square base 1 × 1, height 1, apex at +0.5
const Mesh& Anello();           // torus radius 0.5, tube 0.12, around Y
const Mesh& Capsula();          // radius 0.5, height 2, along Y
}  // namespace Forme

}  // namespace vc
