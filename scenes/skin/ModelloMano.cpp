/*
 * Turns calls that describe simple shapes into one skinned hand mesh. Each shape helper works out
 * a matrix from its points or angles and passes a MeshFactory primitive to Pezzo, which gives it
 * one bone and one colour and appends it to the MeshBuilder of its slot; Palmo does this itself
 * because it needs two colours. Corpo and Guscio build on those helpers, with joints and radii
 * read from GeometriaMano. Costruisci comes last and joins the slot builders, so pieces added
 * afterwards are missing from the mesh it returned.
 */
#include "scenes/skin/ModelloMano.h"

#include "presentation/GeometriaMano.h"
#include "render/Mesh.h"
#include "render/MeshBuilder.h"
#include "render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace vc {

namespace {

Matrix4 Trasla(const Vector3& p) { return glm::translate(Matrix4(1.0f), p); }
Matrix4 Scala(const Vector3& s) { return glm::scale(Matrix4(1.0f), s); }

// Squeezes along hand-space Z around `centro` (cross-sections of flat fingers, wrists).
Matrix4 SchiacciaZ(const Vector3& centro, float fattore) {
  // Read right to left: `centro` moves to the origin, Z is scaled, then it moves back, so the
  // piece flattens in place instead of sliding towards Z = 0.
  return Trasla(centro) * Scala({1, 1, fattore}) * Trasla(-centro);
}

}  // namespace

// Turns by the angle between +Y and the direction, around their cross product; the length need not
// be 1. For (1, 0, 0) the axis is (0, 0, -1) and the angle atan2(1, 0) = 90 degrees. A near-zero
// direction gives no rotation.
Quaternion RuotaDaY(const Vector3& direzione) {
  const float len = glm::length(direzione);
  if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
  const Vector3 d = direzione / len;
  const Vector3 asse = glm::cross(Vector3(0, 1, 0), d);
  const float s = glm::length(asse);
  // Parallel vectors have no cross product to use as an axis: +Y needs no turn, and -Y takes a
  // half turn around X. This also keeps the division by `s` below away from zero.
  if (s < 1e-6f) return d.y > 0 ? Quaternion(1, 0, 0, 0) : glm::angleAxis(Mathf::PI, Vector3(1, 0, 0));
  return glm::angleAxis(std::atan2(s, d.y), asse / s);
}

ModelloMano::ModelloMano(int numeroSlot) {
  // At least one slot is made even for a count of 0 or less, because the slot clamps in Pezzo and
  // Palmo need a valid last index.
  for (int i = 0; i < std::max(1, numeroSlot); ++i) slot_.push_back(std::make_unique<MeshBuilder>());
}

// Defined here, where MeshBuilder is a complete type; the header only declares it, and the
// unique_ptrs cannot delete an incomplete type.
ModelloMano::~ModelloMano() = default;

Vector3 ModelloMano::Giunto(HandFinger dito, int giunto) { return GeometriaMano::Giunto(dito, giunto); }
Vector3 ModelloMano::Direzione(HandFinger dito) { return GeometriaMano::Direzione(dito); }
float ModelloMano::Lunghezza(HandFinger dito, int segmento) { return GeometriaMano::Lunghezza(dito, segmento); }
float ModelloMano::RaggioDito(HandFinger dito) { return GeometriaMano::Raggio(dito); }

// Starts on the segment's axis and moves out by `distanza` at right angles to the finger. A
// distance of 0 gives the axis itself, which is how Guscio uses it.
Vector3 ModelloMano::SuDito(HandFinger dito, int segmento, float t, float lato, float distanza) {
  const int s = std::clamp(segmento, 0, 2);
  const Vector3 d = Direzione(dito);
  const Vector3 asse = Giunto(dito, s) + d * (Lunghezza(dito, s) * t);
  // Removes from -Z its part along the finger, so the offset stays perpendicular even when the
  // finger tilts. A finger parallel to Z would leave a zero vector that cannot be normalised.
  Vector3 dorso = Vector3(0, 0, -1) - d * glm::dot(Vector3(0, 0, -1), d);
  dorso = glm::normalize(dorso);
  const Vector3 fianco = glm::cross(dorso, d);
  const float a = Mathf::Deg2Rad * lato;
  return asse + (dorso * std::cos(a) + fianco * std::sin(a)) * distanza;
}

// A null shape adds nothing, and a slot out of range lands in the nearest existing one.
void ModelloMano::Pezzo(int slot, const std::shared_ptr<Mesh>& forma, const Matrix4& m, int osso, const Color& colore) {
  if (!forma) return;
  MeshBuilder& out = *slot_[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(slot_.size()) - 1))];
  // The piece is built apart in its own coordinates, with indices from 0, so that `m` moves this
  // piece alone when it is appended.
  MeshBuilder pezzo;
  pezzo.SetBone(osso);
  pezzo.SetColor(colore);
  const auto& p = forma->Positions();
  const auto& n = forma->Normals();
  const auto& t = forma->Triangles();
  for (size_t i = 0; i < p.size(); ++i) pezzo.Vertex(p[i], i < n.size() ? n[i] : Vector3(0, 1, 0));
  for (size_t i = 0; i + 2 < t.size(); i += 3) pezzo.Triangle(t[i], t[i + 1], t[i + 2]);
  out.Append(pezzo, m);
}

// `da` and `a` are the centres of the round ends, so the shape reaches one radius beyond each:
// points 1.0 apart with radius 0.45 ask for a height of 1.9.
void ModelloMano::Capsula(int slot, Vector3 da, Vector3 a, float raggio, int osso, const Color& colore,
                          float schiaccia) {
  const float len = glm::length(a - da);
  const Vector3 centro = (da + a) * 0.5f;
  // The squeeze comes after the rotation, so it acts on hand-space Z whichever way the capsule
  // points.
  const Matrix4 m = SchiacciaZ(centro, schiaccia) * Trasla(centro) * glm::mat4_cast(RuotaDaY(a - da));
  Pezzo(slot, MeshFactory::Capsule(raggio, len + 2 * raggio, 12, 3), m, osso, colore);
}

// Unlike Capsula, the box stops at `da` and `a`. Before the turn, `sezione.x` lies on X and
// `sezione.y` on Z.
void ModelloMano::Barra(int slot, Vector3 da, Vector3 a, Vector2 sezione, float arrotondamento, int osso,
                        const Color& colore) {
  const float len = glm::length(a - da);
  const Vector3 centro = (da + a) * 0.5f;
  const Matrix4 m = Trasla(centro) * glm::mat4_cast(RuotaDaY(a - da));
  Pezzo(slot, MeshFactory::RoundedBox({sezione.x, len, sezione.y}, arrotondamento, 2), m, osso, colore);
}

void ModelloMano::Sfera(int slot, Vector3 centro, Vector3 semiassi, int osso, const Color& colore, int segmenti) {
  // Rings follow the segment count but never drop below 4: 10 segments give 6 rings, 6 give 4.
  Pezzo(slot, MeshFactory::Sphere(1.0f, segmenti, std::max(4, segmenti * 2 / 3)), Trasla(centro) * Scala(semiassi),
        osso, colore);
}

void ModelloMano::Anello(int slot, Vector3 centro, Vector3 asse, float raggio, float tubo, int osso,
                         const Color& colore, float schiaccia) {
  const Matrix4 m = SchiacciaZ(centro, schiaccia) * Trasla(centro) * glm::mat4_cast(RuotaDaY(asse));
  Pezzo(slot, MeshFactory::Torus(raggio, tubo, 18, 6), m, osso, colore);
}

void ModelloMano::Fascia(int slot, Vector3 da, Vector3 a, float raggio, int osso, const Color& colore, float schiaccia,
                         int segmenti) {
  const float len = glm::length(a - da);
  const Vector3 centro = (da + a) * 0.5f;
  const Matrix4 m = SchiacciaZ(centro, schiaccia) * Trasla(centro) * glm::mat4_cast(RuotaDaY(a - da));
  Pezzo(slot, MeshFactory::Cylinder(raggio, len, segmenti), m, osso, colore);
}

void ModelloMano::Cono(int slot, Vector3 base, Vector3 punta, float raggio, int osso, const Color& colore,
                       int segmenti) {
  const float len = glm::length(punta - base);
  const Matrix4 m = Trasla((base + punta) * 0.5f) * glm::mat4_cast(RuotaDaY(punta - base));
  Pezzo(slot, MeshFactory::Cone(raggio, len, segmenti), m, osso, colore);
}

void ModelloMano::Piastra(int slot, Vector3 centro, Vector3 dimensioni, Vector3 euler, float arrotondamento, int osso,
                          const Color& colore) {
  const Matrix4 m = Trasla(centro) * glm::mat4_cast(QuaternionFromEuler(euler));
  Pezzo(slot, MeshFactory::RoundedBox(dimensioni, arrotondamento, 2), m, osso, colore);
}

// Each finger segment goes wholly to its own bone, so closed joints depend on overlapping pieces,
// not on blended weights.
void ModelloMano::Corpo(const StileCorpo& s) {
  // Forearm and wrist: a capsule a little flat front to back.
  Capsula(s.slotPalmo, {0, -s.lunghezzaPolso, 0.15f}, {0, 1.4f, 0.15f}, s.raggioPolso, ossoPolso, s.polso, 0.78f);
  // The palm: back and palm side in their own colours.
  Palmo(s.slotPalmo, {0, 3.7f, 0.15f}, {5.9f, 5.6f, s.spessorePalmo}, std::min(1.05f, s.spessorePalmo * 0.45f), s.dorso,
        s.palmo);
  // The ball of the thumb, towards the palm side.
  Sfera(s.slotPalmo, {-1.85f, 2.35f, 0.45f}, {1.45f, 1.9f, s.spessorePalmo * 0.5f}, ossoPalmo, s.palmo);

  for (HandFinger f : GeometriaMano::dita) {
    const float r0 = RaggioDito(f) * s.raggioDita;
    for (int j = 0; j < 3; ++j) {
      const float r = RaggioSegmento(f, j) * s.raggioDita;
      const Vector3 a = Giunto(f, j), b = Giunto(f, j + 1);
      const Vector3 d = glm::normalize(b - a);
      // Segments overlap at the joints so a bent finger stays closed.
      const Vector3 da = a - d * (j == 0 ? r * 0.9f : r * 0.25f);
      // The last segment stops 0.55 r short because its round cap adds r, ending 0.45 r past the
      // tip. A box has no cap, so the square style adds that r itself.
      const Vector3 fino = j == 2 ? b - d * (r * 0.55f) : b + d * (r * 0.2f);
      if (s.ditaSquadrate)
        Barra(s.slotDita, da, fino + d * r, {2.0f * r, 1.8f * r}, r * 0.45f, Osso(f, j), s.dorso);
      else
        Capsula(s.slotDita, da, fino, r, Osso(f, j), s.dorso, 0.92f);
      // Joint 0 gets no ball. The 1.08 factor makes the others stand out from the segments they
      // join.
      if (s.giuntiVisibili && j > 0) Sfera(s.slotGiunti, a, Vector3(r * 1.08f), Osso(f, j), s.coloreGiunti, 8);
    }
    if (s.unghie.a > 0.01f) {
      // 0.86 is RaggioSegmento's factor for the last segment, so `r` matches the fingertip's
      // radius.
      const float r = r0 * 0.86f;
      // Sunk at 0.82 r with a half-depth of 0.3 r, the nail reaches about 1.12 r, above the
      // capsule's flattened back at 0.92 r.
      const Vector3 centro = SuDito(f, 2, 0.62f, 0, r * 0.82f);
      const Matrix4 m = Trasla(centro) * glm::mat4_cast(RuotaDaY(Direzione(f))) * Scala({r * 0.68f, r * 0.95f, r * 0.3f});
      Pezzo(s.slotDita, MeshFactory::Sphere(1.0f, 10, 6), m, Osso(f, 2), s.unghie);
    }
  }
}

void ModelloMano::Palmo(int slot, Vector3 centro, Vector3 dimensioni, float arrotondamento, const Color& dorso,
                        const Color& palmo) {
  auto forma = MeshFactory::RoundedBox(dimensioni, arrotondamento, 3);
  MeshBuilder& out = *slot_[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(slot_.size()) - 1))];
  MeshBuilder pezzo;
  pezzo.SetBone(ossoPalmo);
  const auto& p = forma->Positions();
  const auto& n = forma->Normals();
  const auto& t = forma->Triangles();
  for (size_t i = 0; i < p.size(); ++i) {
    // Normals leaning towards +Z by more than 0.35 take the palm colour, so the rounded palm-side
    // edge is included while the flat sides, with z = 0, keep the back's colour. The test works on
    // untransformed normals because the box is only moved, never turned.
    pezzo.SetColor(n[i].z > 0.35f ? palmo : dorso);
    pezzo.Vertex(p[i], n[i]);
  }
  for (size_t i = 0; i + 2 < t.size(); i += 3) pezzo.Triangle(t[i], t[i + 1], t[i + 2]);
  out.Append(pezzo, Trasla(centro));
}

// Fingers taper by 7% of the base radius per segment: factors 1, 0.93 and 0.86.
float ModelloMano::RaggioSegmento(HandFinger dito, int segmento) {
  return RaggioDito(dito) * (1.0f - 0.07f * static_cast<float>(std::clamp(segmento, 0, 2)));
}

// `scala` ignores the style's `raggioDita`, so a shell must exceed it to show: over fingers at
// 1.22, a shell at 1.3 stands out. The round ends also run one radius past `t0` and `t1`.
void ModelloMano::Guscio(int slot, HandFinger dito, int segmento, float t0, float t1, float scala,
                         const Color& colore) {
  const float r = RaggioSegmento(dito, segmento) * scala;
  Capsula(slot, SuDito(dito, segmento, t0, 0, 0), SuDito(dito, segmento, t1, 0, 0), r, Osso(dito, segmento), colore,
          0.92f);
}

std::shared_ptr<Mesh> ModelloMano::Costruisci(const std::string& nome) const {
  std::vector<Vector3> pos, nor;
  std::vector<Vector2> uv;
  std::vector<Color> col;
  std::vector<BoneWeight> pesi;
  std::vector<std::vector<uint32_t>> triangoli;
  for (const auto& b : slot_) {
    const auto parte = b->Build(nome);
    // Taken before this slot's vertices are added, since its indices start at 0: after 100 earlier
    // vertices, index 3 becomes 103.
    const uint32_t base = static_cast<uint32_t>(pos.size());
    pos.insert(pos.end(), parte->Positions().begin(), parte->Positions().end());
    nor.insert(nor.end(), parte->Normals().begin(), parte->Normals().end());
    uv.insert(uv.end(), parte->Uvs().begin(), parte->Uvs().end());
    col.insert(col.end(), parte->Colors().begin(), parte->Colors().end());
    pesi.insert(pesi.end(), parte->BoneWeights().begin(), parte->BoneWeights().end());
    std::vector<uint32_t> t = parte->Triangles(0);
    for (uint32_t& i : t) i += base;
    // Pushed for every slot, even one without triangles, so sub-mesh numbers keep matching slot
    // numbers.
    triangoli.push_back(std::move(t));
  }
  auto mesh = std::make_shared<Mesh>(nome);
  mesh->SetPositions(pos);
  mesh->SetNormals(nor);
  mesh->SetUvs(uv);
  mesh->SetColors(col);
  mesh->SetBoneWeights(pesi);
  mesh->SetSubMeshCount(static_cast<int>(triangoli.size()));
  for (size_t i = 0; i < triangoli.size(); ++i) mesh->SetTriangles(triangoli[i], static_cast<int>(i));
  // The pieces carry the rig's bone indices, so the bind poses must be the rig's, in the same
  // order.
  mesh->SetBindPoses(HandRig::SharedMesh()->BindPoses());
  return mesh;
}

}  // namespace vc
