// AnimationCurve: a keyframed function of time, used for easing, procedural
// motion and shaking. Keys are kept sorted by time. Between two keys the curve
// is a cubic segment:
// - neither facing side weighted: the Hermite cubic through both keys with the
//   left key's out slope and the right key's in slope;
// - a facing side weighted: the cubic Bezier in the (time, value) plane with
//   control points P1 = (ta + wa·d, ya + wa·d·ma), P2 = (tb − wb·d, yb − wb·d·mb)
//   (an unweighted side counts as weight 1/3, which gives back the Hermite
//   segment). The Bezier parameter whose time equals t is found by a
//   safeguarded Newton search, then its value is returned.
// Outside the keys the wrap modes apply: clamp (hold the end value), loop
// (repeat the key range) or ping-pong (repeat it back and forth).
// Slopes are value units per time unit; weights are fractions of the segment
// length in time, clamped to [0, 1] (which keeps time monotonic in a segment).
#pragma once

#include "engine/Json.h"

#include <initializer_list>
#include <vector>

namespace vc {

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };
enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

struct Keyframe {
  static constexpr float kDefaultWeight = 1.0f / 3.0f;

  float time = 0;        // curve time units (seconds or progress)
  float value = 0;
  float inTangent = 0;   // value per time unit, arriving at the key
  float outTangent = 0;  // value per time unit, leaving the key
  WeightedMode weightedMode = WeightedMode::None;
  float inWeight = kDefaultWeight;   // fraction of the previous segment's length
  float outWeight = kDefaultWeight;  // fraction of the next segment's length

  Keyframe() = default;
  Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
  Keyframe(float t, float v, float in, float out, WeightedMode mode, float inW, float outW)
      : time(t), value(v), inTangent(in), outTangent(out), weightedMode(mode), inWeight(inW), outWeight(outW) {}

  bool InWeighted() const { return weightedMode == WeightedMode::In || weightedMode == WeightedMode::Both; }
  bool OutWeighted() const { return weightedMode == WeightedMode::Out || weightedMode == WeightedMode::Both; }
};
VC_RECORD(Keyframe, time, value, inTangent, outTangent, weightedMode, inWeight, outWeight)

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1); a constant value between t0 and t1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // The curve's value at `time`. An empty curve is 0; one key is constant.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

  // Inserts in time order and returns the new key's index; -1 (and nothing
  // added) when a key already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces key `index` (the key may move to keep the order); returns its new
  // index, or -1 when the index is out of range or the time is taken.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);  // out-of-range indices are ignored
  void SetKeys(std::vector<Keyframe> keys);

  WrapMode PreWrapMode() const { return preWrap_; }
  WrapMode PostWrapMode() const { return postWrap_; }
  void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
  void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

 private:
  float EvaluateInside(float time) const;  // time within [first, last] key time
  void Sort();

  std::vector<Keyframe> keys_;
  WrapMode preWrap_ = WrapMode::Clamp;
  WrapMode postWrap_ = WrapMode::Clamp;
};

// Segment evaluators, exposed for tests and for callers with their own keys.
// The Hermite one extrapolates outside [left.time, right.time]; the weighted
// one clamps to the segment (its time parameter only exists there).
float EvaluateHermite(const Keyframe& left, const Keyframe& right, float time);
float EvaluateWeighted(const Keyframe& left, const Keyframe& right, float time);

// JSON form: {"keys": [...], "preWrapMode": 0, "postWrapMode": 0}.
void to_json(Json& j, const AnimationCurve& curve);
void from_json(const Json& j, AnimationCurve& curve);

}  // namespace vc
