/*
 * Evaluates a keyframed curve by bringing the time into the key range, finding the two keys around
 * it and solving one cubic segment. The editing methods keep the keys sorted with no two at the
 * same time, and the binary searches depend on that order. Evaluate settles empty, single-key and
 * wrapped cases, then EvaluateInside picks the Hermite or the weighted evaluator for the pair.
 * Keys loaded from JSON pass through SetKeys, so they follow the same rule.
 */
#include "engine/AnimationCurve.h"

#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Time coordinate of the normalised Bezier (0, wa, 1 − wb, 1) at parameter u, and its derivative.
double BezierX(double u, double wa, double wb) {
  const double v = 1 - u;
  return 3 * v * v * u * wa + 3 * v * u * u * (1 - wb) + u * u * u;
}
double BezierDx(double u, double wa, double wb) {
  const double v = 1 - u;
  return 3 * (v * v * wa + 2 * v * u * (1 - wb - wa) + u * u * wb);
}

// The u in [0, 1] with BezierX(u) = s. Newton steps, falling back to bisection
// whenever a step leaves the bracket or the slope vanishes (at wa = wb = 1 the
// slope is 0 at u = 0.5), so it always converges.
double SolveBezierParameter(double s, double wa, double wb) {
  // Time rises from 0 to 1 with u for weights in [0, 1], so lo and hi always enclose the answer.
  // Starting at u = s is already exact when both weights are 1/3.
  double lo = 0, hi = 1, u = s;
  for (int i = 0; i < 48; ++i) {
    const double f = BezierX(u, wa, wb) - s;
    if (std::abs(f) < 1e-12) break;
    if (f > 0) {
      hi = u;
    } else {
      lo = u;
    }
    const double dx = BezierDx(u, wa, wb);
    // On a flat slope, lo - 1 is chosen to lie outside the bracket, so the next line bisects
    // instead of dividing by nearly zero.
    double next = dx > 1e-12 ? u - f / dx : lo - 1;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    u = next;
    if (hi - lo < 1e-14) break;
  }
  return u;
}

// An infinite or NaN slope on either facing side makes the segment a step: it holds the left value
// until the right key.
bool IsStep(const Keyframe& left, const Keyframe& right) {
  return !std::isfinite(left.outTangent) || !std::isfinite(right.inTangent);
}

}  // namespace

float EvaluateHermite(const Keyframe& left, const Keyframe& right, float time) {
  const double d = static_cast<double>(right.time) - left.time;
  // Guards the division by d when callers pass their own keys at equal or reversed times.
  if (d <= 0) return right.value;
  if (IsStep(left, right)) return left.value;
  const double s = (time - left.time) / d;
  const double s2 = s * s, s3 = s2 * s;
  const double h00 = 2 * s3 - 3 * s2 + 1;
  const double h10 = s3 - 2 * s2 + s;
  const double h01 = -2 * s3 + 3 * s2;
  const double h11 = s3 - s2;
  // Slopes are per time unit while s runs from 0 to 1, hence the factor d. From (0, 0) to (2, 4)
  // with both slopes 2, time 1 gives 0.5 + 2 - 0.5 = 2.
  return static_cast<float>(h00 * left.value + h10 * d * left.outTangent + h01 * right.value +
                            h11 * d * right.inTangent);
}

float EvaluateWeighted(const Keyframe& left, const Keyframe& right, float time) {
  const double d = static_cast<double>(right.time) - left.time;
  if (d <= 0) return right.value;
  if (IsStep(left, right)) return left.value;
  const double wa = left.OutWeighted() ? Clamp01(left.outWeight) : Keyframe::kDefaultWeight;
  const double wb = right.InWeighted() ? Clamp01(right.inWeight) : Keyframe::kDefaultWeight;
  const double s = Clamp01((time - left.time) / d);
  const double u = SolveBezierParameter(s, wa, wb);
  const double v = 1 - u;
  const double y0 = left.value;
  // The inner control values follow each key's slope for its weight's share of the segment: with d
  // = 2, weight 0.5 and slope 3, y1 lies 3 above the left value.
  const double y1 = left.value + wa * d * left.outTangent;
  const double y2 = right.value - wb * d * right.inTangent;
  const double y3 = right.value;
  return static_cast<float>(v * v * v * y0 + 3 * v * v * u * y1 + 3 * v * u * u * y2 + u * u * u * y3);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times get slope 0 instead of a division by zero. Sort then drops the second key, leaving
  // a constant v0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

void AnimationCurve::Sort() {
  // The sort must be stable: equal times keep their given order, which decides the key that unique
  // retains.
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
  // Two keys at one time would make a zero-length segment: the first one stays.
  keys_.erase(std::unique(keys_.begin(), keys_.end(),
                          [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
              keys_.end());
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  Sort();
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // Finds the first key not earlier than the new one, the only one that could share its time.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (it != keys_.end() && it->time == key.time) return -1;
  return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= Length()) return -1;
  // Checks for a clash before erasing, so a refused move leaves the curve unchanged. Index itself
  // is skipped, since a key may keep its own time.
  for (int i = 0; i < Length(); ++i) {
    if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
  }
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  const float length = last.time - first.time;
  // Catches a single key, whose zero length could not be wrapped, and a NaN time, which would fail
  // every comparison below.
  if (length <= 0 || std::isnan(time)) return first.value;

  auto wrap = [&](WrapMode mode, float t, float clampedValue) -> float {
    // An infinite time has no place within a repeated range, so it holds the end value in every
    // mode.
    if (mode == WrapMode::Clamp || std::isinf(t)) return clampedValue;
    // With keys from 1 to 3, time 3.5 is 0.5 past the end: Loop reads the curve at 1.5, PingPong
    // at 2.5 on the way back.
    const float local = mode == WrapMode::Loop ? Mathf::Repeat(t - first.time, length)
                                               : Mathf::PingPong(t - first.time, length);
    return EvaluateInside(first.time + local);
  };
  if (time < first.time) return wrap(preWrap_, time, first.value);
  if (time > last.time) return wrap(postWrap_, time, last.value);
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // Finds the first key strictly after the time, so a time exactly on a key makes that key the
  // left one; on the last key the search reaches the end and returns its value.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys_.begin()) return keys_.front().value;
  if (it == keys_.end()) return keys_.back().value;
  const Keyframe& left = *(it - 1);
  const Keyframe& right = *it;
  if (left.time == time) return left.value;  // a key's own value, exactly
  // One weighted facing side is enough to need the Bezier form; weights on the outer sides belong
  // to the neighbouring segments.
  if (left.OutWeighted() || right.InWeighted()) return EvaluateWeighted(left, right, time);
  return EvaluateHermite(left, right, time);
}

void to_json(Json& j, const AnimationCurve& curve) {
  j = Json::object();
  j["keys"] = curve.Keys();
  j["preWrapMode"] = static_cast<int>(curve.PreWrapMode());
  j["postWrapMode"] = static_cast<int>(curve.PostWrapMode());
}

void from_json(const Json& j, AnimationCurve& curve) {
  // Anything but an object leaves the curve untouched, and an object without "keys" keeps the
  // present keys.
  if (!j.is_object()) return;
  if (j.contains("keys")) {
    std::vector<Keyframe> keys = curve.Keys();
    detail::ReadField(j, "keys", keys);
    curve.SetKeys(std::move(keys));
  }
  int pre = static_cast<int>(curve.PreWrapMode()), post = static_cast<int>(curve.PostWrapMode());
  detail::ReadField(j, "preWrapMode", pre);
  detail::ReadField(j, "postWrapMode", post);
  // Checks the range before the cast, so an unknown number such as 7 becomes Clamp.
  auto toMode = [](int v) { return v >= 0 && v <= 2 ? static_cast<WrapMode>(v) : WrapMode::Clamp; };
  curve.SetPreWrapMode(toMode(pre));
  curve.SetPostWrapMode(toMode(post));
}

}  // namespace vc
