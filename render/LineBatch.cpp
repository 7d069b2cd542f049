/*
 * Merges strips into one mesh per pair of material and sorting order. BeginPass forgets the
 * previous batches, Add appends a strip's vertices in world space, and EndPass fills each batch's
 * mesh and emits one draw item for it. All calls work on one shared state, so passes cannot
 * overlap. Meshes are reused from pass to pass, so a pass's items have to be drawn before the next
 * EndPass refills them.
 */
#include "render/LineBatch.h"

#include "render/Aabb.h"
#include "render/Material.h"
#include "render/Mesh.h"

#include <memory>

namespace vc {

namespace {

struct Batch {
  Material* material = nullptr;  // valid for the open pass only: its lines hold it
  int sortingOrder = 0;
  int strips = 0;
  Aabb bounds;
  std::vector<Vector3> positions, tangents;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  std::unique_ptr<Mesh> mesh;
};

// Batches are held by pointer, so references to them stay valid while the list grows.
struct BatchState {
  bool open = false;
  int lastStrips = 0;
  // Kept across frames so their buffers and GPU storage are reused; a pass
  // uses the first `used` of them.
  std::vector<std::unique_ptr<Batch>> batches;
  size_t used = 0;
};

BatchState& S() {
  static BatchState s;
  return s;
}

Batch& BatchFor(Material* material, int sortingOrder) {
  BatchState& s = S();
  for (size_t i = 0; i < s.used; ++i)
    if (s.batches[i]->material == material && s.batches[i]->sortingOrder == sortingOrder) return *s.batches[i];
  if (s.used == s.batches.size()) {
    s.batches.push_back(std::make_unique<Batch>());
    s.batches.back()->mesh = std::make_unique<Mesh>("LineBatch");
    s.batches.back()->mesh->SetDynamic(true);
  }
  // This slot may have served another material before. Clearing the arrays keeps their capacity;
  // the bounds stay stale until Add sets them from the first point.
  Batch& b = *s.batches[s.used++];
  b.material = material;
  b.sortingOrder = sortingOrder;
  b.strips = 0;
  b.positions.clear();
  b.tangents.clear();
  b.uvs.clear();
  b.colors.clear();
  b.indices.clear();
  return b;
}

}  // namespace

void LineBatch::BeginPass() {
  BatchState& s = S();
  s.open = true;
  s.used = 0;
}

bool LineBatch::PassOpen() { return S().open; }

bool LineBatch::Add(Material* material, int sortingOrder, const Mesh& strip, const Matrix4& model, bool identity) {
  if (!S().open || !material) return false;
  const auto& pos = strip.Positions();
  const auto& tri = strip.Triangles(0);
  if (pos.empty() || tri.empty()) return true;  // nothing to draw, nor to draw alone
  Batch& b = BatchFor(material, sortingOrder);
  const auto& nor = strip.Normals();
  const auto& uv = strip.Uvs();
  const auto& col = strip.Colors();
  const uint32_t base = static_cast<uint32_t>(b.positions.size());
  const glm::mat3 turn(model);
  for (size_t i = 0; i < pos.size(); ++i) {
    const Vector3 p = identity ? pos[i] : Vector3(model * Vector4(pos[i], 1.0f));
    const Vector3 t = i < nor.size() ? nor[i] : Vector3(0, 1, 0);
    if (b.positions.empty()) b.bounds = {p, p};
    b.bounds.Encapsulate(p);
    b.positions.push_back(p);
    // A tangent is a direction, so it is turned and scaled by the matrix but not moved.
    b.tangents.push_back(identity ? t : turn * t);
    b.uvs.push_back(i < uv.size() ? uv[i] : Vector2(0));
    b.colors.push_back(i < col.size() ? col[i] : Color::White());
  }
  // A strip counts its vertices from 0, so its indices are shifted: with 8 vertices already in the
  // batch, triangle 0, 1, 2 becomes 8, 9, 10.
  for (uint32_t k : tri) b.indices.push_back(base + k);
  ++b.strips;
  return true;
}

void LineBatch::EndPass(std::vector<DrawItem>& out, const CameraView& view) {
  BatchState& s = S();
  s.open = false;
  s.lastStrips = 0;
  for (size_t i = 0; i < s.used; ++i) {
    Batch& b = *s.batches[i];
    if (b.strips == 0) continue;
    s.lastStrips += b.strips;
    Mesh& m = *b.mesh;
    m.SetPositions(b.positions);
    m.SetNormals(b.tangents);
    m.SetUvs(b.uvs);
    m.SetColors(b.colors);
    m.SetTriangles(b.indices, 0);
    // The item's model matrix stays the identity, since the vertices are already in world space;
    // setting a strip's matrix here would apply it twice.
    DrawItem& item = out.emplace_back();
    item.mesh = &m;
    item.material = b.material;
    item.sortingOrder = b.sortingOrder;
    item.depth = glm::dot(b.bounds.Center() - view.position, view.forward);
    const Color c = b.material->MainColor();
    item.instance.color = {c.r, c.g, c.b, c.a};
  }
}

int LineBatch::LastPassStrips() { return S().lastStrips; }

void LineBatch::ReleaseAll() {
  BatchState& s = S();
  // Destroys the meshes too, so no draw item from an earlier pass may be used after this.
  s.batches.clear();
  s.used = 0;
  s.open = false;
  s.lastStrips = 0;
}

}  // namespace vc
