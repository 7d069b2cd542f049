/*
 * Turns separate colour and alpha key lists into one colour for a position from 0 to 1. SetKeys is
 * the gate: it leaves both lists non-empty, clamped and sorted by time, and the sampling template
 * relies on that without checking again. It also stores each alpha relative to the largest one;
 * SetTint multiplies that stored shape by the new alpha, so repeated tinting does not compound.
 */
#include "render/Gradient.h"

#include <algorithm>

namespace vc {

namespace {

template <typename Key, typename Get>
auto Sample(const std::vector<Key>& keys, float t, bool fixed, Get get) {
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      // Fixed mode: the span up to a key shows that key's value.
      if (fixed) return get(b);
      const float span = b.time - a.time;
      const float f = span > 1e-6f ? (t - a.time) / span : 1.0f;
      return get(a) + (get(b) - get(a)) * f;
    }
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient() { SetKeys({}, {}); }

Gradient Gradient::TwoColors(const Color& from, const Color& to) {
  Gradient g;
  g.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
  return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  if (colors.size() > kMaxKeys) colors.resize(kMaxKeys);
  if (alphas.size() > kMaxKeys) alphas.resize(kMaxKeys);
  if (colors.empty()) colors.push_back({Color::White(), 0});
  if (alphas.empty()) alphas.push_back({1, 0});
  for (auto& k : colors) k.time = Mathf::Clamp01(k.time);
  for (auto& k : alphas) k.time = Mathf::Clamp01(k.time);
  // Stable, so keys sharing a time keep the caller's order: in Blend mode two keys at 0.5 make a
  // hard step from the first to the second.
  std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colors_ = std::move(colors);
  alphas_ = std::move(alphas);
  float top = 0;
  for (const auto& k : alphas_) top = std::max(top, k.alpha);
  shape_.clear();
  // Alphas 0.2 and 0.8 give shapes 0.25 and 1, so SetTint with alpha 0.4 yields 0.1 and 0.4. When
  // all alphas are zero the shape is 1, so a later tint can still make the gradient visible.
  for (const auto& k : alphas_) shape_.push_back(top > 1e-6f ? k.alpha / top : 1.0f);
}

Color Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  const bool fixed = mode_ == Mode::Fixed;
  const Vector3 rgb = Sample(colors_, t, fixed, [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
  const float a = Sample(alphas_, t, fixed, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.x, rgb.y, rgb.z, a};
}

Color Gradient::Tint() const {
  float a = 0;
  for (const auto& k : alphas_) a = std::max(a, k.alpha);
  const Color c = colors_.front().color;
  return {c.r, c.g, c.b, a};
}

void Gradient::SetTint(const Color& c) {
  for (auto& k : colors_) k.color = Color(c.r, c.g, c.b, 1);
  for (size_t i = 0; i < alphas_.size(); ++i) alphas_[i].alpha = shape_[i] * c.a;
}

}  // namespace vc
