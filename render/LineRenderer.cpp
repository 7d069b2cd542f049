/*
 * Builds a strip mesh from points, a width curve and a gradient, as late as possible. Setters that
 * change the shape raise flags: boundsDirty_ covers the widths and bounds needed for culling,
 * dirty_ the strip needed for drawing. WorldBounds settles only the first, Collect both, and the
 * strip then joins the open LineBatch pass or goes out as its own item.
 */
#include "render/LineRenderer.h"

#include "engine/Transform.h"
#include "render/LineBatch.h"
#include "render/Material.h"
#include "render/Mesh.h"

#include <algorithm>

namespace vc {

namespace {
// One material serves every line that is given no other, so a change to it shows on all of them.
const std::shared_ptr<Material>& DefaultLineMaterial() {
  static const std::shared_ptr<Material> m = Material::Create("Line", "Default-Line");
  return m;
}
}  // namespace

LineRenderer::LineRenderer() { SetSharedMaterial(DefaultLineMaterial()); }

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
  points_ = points;
  dirty_ = boundsDirty_ = true;
}

void LineRenderer::SetPosition(int i, const Vector3& p) {
  if (i < 0 || i >= PositionCount()) return;
  points_[static_cast<size_t>(i)] = p;
  dirty_ = boundsDirty_ = true;
}

void LineRenderer::SetPositionCount(int count) {
  // Shrinking keeps the leading points; growing adds new ones at the origin.
  points_.resize(static_cast<size_t>(std::max(0, count)), Vector3(0));
  dirty_ = boundsDirty_ = true;
}

Vector3 LineRenderer::GetPosition(int i) const {
  return i >= 0 && i < PositionCount() ? points_[static_cast<size_t>(i)] : Vector3(0);
}

// Raises no flag: the points stay as they are, and only the matrix applied to them later differs.
void LineRenderer::SetUseWorldSpace(bool on) { worldSpace_ = on; }
void LineRenderer::SetLoop(bool on) {
  loop_ = on;
  dirty_ = boundsDirty_ = true;
}
void LineRenderer::SetWidthMultiplier(float w) {
  widthMultiplier_ = std::max(0.0f, w);
  dirty_ = boundsDirty_ = true;
}
void LineRenderer::SetWidth(float start, float end) { SetWidthCurve(AnimationCurve::Linear(0, start, 1, end)); }
void LineRenderer::SetWidthCurve(const AnimationCurve& curve) {
  widthCurve_ = curve;
  dirty_ = boundsDirty_ = true;
}
void LineRenderer::SetColorGradient(const Gradient& g) {
  gradient_ = g;
  // Colours affect neither widths nor bounds, so only the strip is marked.
  dirty_ = true;
}

Color LineRenderer::GetColor() const { return gradient_.Tint(); }

void LineRenderer::SetColor(const Color& color) {
  gradient_.SetTint(color);
  dirty_ = true;
}

void LineRenderer::UpdateBounds() {
  const size_t n = points_.size();
  widths_.resize(n);
  float total = 0;
  for (size_t i = 1; i < n; ++i) total += glm::length(points_[i] - points_[i - 1]);
  float along = 0, w = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) along += glm::length(points_[i] - points_[i - 1]);
    // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1. If all points coincide the length is 0 and
    // the index spreads them instead: three points get 0, 0.5 and 1.
    const float t = total > 0 ? along / total : (n > 1 ? float(i) / float(n - 1) : 0);
    widths_[i] = std::max(0.0f, widthCurve_.Evaluate(t)) * widthMultiplier_;
    w = std::max(w, widths_[i]);
  }
  if (n > 0) {
    bounds_ = {points_[0], points_[0]};
    for (const Vector3& p : points_) bounds_.Encapsulate(p);
    // Padded by the widest width on every side, because the strip turns with the camera and can
    // widen in any direction.
    bounds_.min -= Vector3(w);
    bounds_.max += Vector3(w);
  }
  boundsDirty_ = false;
}

void LineRenderer::Rebuild() {
  // Must come first: it fills widths_, which Build takes alongside the points.
  if (boundsDirty_) UpdateBounds();
  const size_t n = points_.size();
  colors_.resize(n);
  float total = 0;
  for (size_t i = 1; i < n; ++i) total += glm::length(points_[i] - points_[i - 1]);
  float along = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) along += glm::length(points_[i] - points_[i - 1]);
    // The same fraction as in UpdateBounds, so a width key and a colour key at one t meet at the
    // same place on the line.
    const float t = total > 0 ? along / total : (n > 1 ? float(i) / float(n - 1) : 0);
    colors_[i] = gradient_.Evaluate(t);
  }
  strip_.Build(points_, widths_, colors_, loop_);
  dirty_ = false;
}

bool LineRenderer::WorldBounds(Aabb& out) const {
  if (points_.size() < 2) return false;
  // A changed line's bounds are brought up to date here, so it is culled by
  // them like any other drawable; its strip is built only if it is drawn.
  if (boundsDirty_) const_cast<LineRenderer*>(this)->UpdateBounds();
  out = worldSpace_ ? bounds_ : bounds_.Transformed(GetTransform()->LocalToWorldMatrix());
  return true;
}

void LineRenderer::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  // This also refreshes bounds_, whose centre places the item below.
  if (dirty_) Rebuild();
  Material* m = SharedMaterial().get();
  if (!m || points_.size() < 2) return;
  const Matrix4 model = worldSpace_ ? Matrix4(1.0f) : GetTransform()->LocalToWorldMatrix();
  // A batched strip needs no item here, since EndPass emits one with the material's colour.
  if (batched_ && LineBatch::Add(m, SortingOrder(), *strip_.GetMesh(), model, worldSpace_)) return;
  DrawItem& item = AddItem(out, view, m, Vector3(model * Vector4(bounds_.Center(), 1.0f)));
  item.mesh = strip_.GetMesh().get();
  item.instance.model = model;
  const Color c = m->MainColor();
  item.instance.color = {c.r, c.g, c.b, c.a};
}

}  // namespace vc
