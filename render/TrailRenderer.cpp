#include "render/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/LineBatch.h"
#include "render/Material.h"

#include <algorithm>

namespace vc {

namespace {
const std::shared_ptr<Material>& DefaultTrailMaterial() {
  static const std::shared_ptr<Material> m = Material::Create("Line", "Default-Trail");
  return m;
}
}  // namespace

TrailRenderer::TrailRenderer() : ring_(kMaxPoints) {
  SetSharedMaterial(DefaultTrailMaterial());
  points_.reserve(kMaxPoints);
  widths_.reserve(kMaxPoints);
  colors_.reserve(kMaxPoints);
}

void TrailRenderer::Clear() {
  head_ = 0;
  count_ = 0;
}

void TrailRenderer::SetColor(const Color& color) {
  gradient_.SetTint(color);
}

void TrailRenderer::OnEnable() {
  Renderable::OnEnable();
  // A trail re-enabled somewhere else must not draw a streak from the old place.
  Clear();
}

void TrailRenderer::Push(const Vector3& p, double now) {
  if (count_ == kMaxPoints) {  // full: drop the oldest
    head_ = (head_ + 1) % kMaxPoints;
    --count_;
  }
  At(count_) = {p, now};
  ++count_;
}

void TrailRenderer::LateUpdate() {
  const double now = Time::GetTime();
  while (count_ > 0 && now - At(0).born > time_) {
    head_ = (head_ + 1) % kMaxPoints;
    --count_;
  }
  if (!emitting_) return;
  const Vector3 p = GetTransform()->Position();
  // The newest point is the moving head; it is kept (and a new head begun)
  // once it is far enough from the point before it.
  if (count_ < 2) {
    Push(p, now);
    if (count_ == 1) Push(p, now);
    return;
  }
  Point& headPoint = At(count_ - 1);
  const Point& before = At(count_ - 2);
  headPoint.position = p;
  headPoint.born = now;
  if (glm::length(p - before.position) >= std::max(minDistance_, 1e-4f)) Push(p, now);
}

bool TrailRenderer::WorldBounds(Aabb& out) const {
  if (count_ < 2) return false;
  out = {At(0).position, At(0).position};
  for (int i = 1; i < count_; ++i) out.Encapsulate(At(i).position);
  const float w = widthMultiplier_ * 2;
  out.min -= Vector3(w);
  out.max += Vector3(w);
  return true;
}

void TrailRenderer::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  Material* m = SharedMaterial().get();
  if (!m || count_ < 2) return;
  const double now = Time::GetTime();
  points_.clear();
  widths_.clear();
  colors_.clear();
  // Head first, so 0 is the newest end as in the width curve and gradient.
  for (int i = count_ - 1; i >= 0; --i) {
    const Point& p = At(i);
    const float t = Mathf::Clamp01(static_cast<float>((now - p.born) / time_));
    points_.push_back(p.position);
    widths_.push_back(std::max(0.0f, widthCurve_.Evaluate(t)) * widthMultiplier_);
    colors_.push_back(gradient_.Evaluate(t));
  }
  strip_.Build(points_, widths_, colors_, false);
  if (batched_ && LineBatch::Add(m, SortingOrder(), *strip_.GetMesh(), Matrix4(1.0f), true)) return;
  DrawItem& item = AddItem(out, view, m, points_.front());
  item.mesh = strip_.GetMesh().get();
  const Color c = m->MainColor();
  item.instance.color = {c.r, c.g, c.b, c.a};
}

}  // namespace vc
