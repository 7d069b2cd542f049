// TrailRenderer: a strip left behind by a moving object. Each frame (in
// LateUpdate, after the object moved) the head follows the object; a new
// point is kept once the head is `minVertexDistance` from the last one, and
// points older than `time` seconds (game time) fall off the tail. Width and
// colour run from the head (0) to the tail (1) by age. Points live in a
// fixed ring, so a running trail does not allocate.
#pragma once

#include "engine/AnimationCurve.h"
#include "render/Gradient.h"
#include "render/LineStrip.h"
#include "render/Renderable.h"

#include <vector>

namespace vc {

class TrailRenderer : public Renderable {
 public:
  static constexpr int kMaxPoints = 256;

  TrailRenderer();

  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = std::max(0.001f, seconds); }
  float MinVertexDistance() const { return minDistance_; }
  void SetMinVertexDistance(float d) { minDistance_ = std::max(0.0f, d); }
  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float w) { widthMultiplier_ = std::max(0.0f, w); }
  void SetWidth(float start, float end) { widthCurve_ = AnimationCurve::Linear(0, start, 1, end); }
  void SetWidthCurve(const AnimationCurve& c) { widthCurve_ = c; }
  const Gradient& ColorGradient() const { return gradient_; }
  void SetColorGradient(const Gradient& g) { gradient_ = g; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool on) { emitting_ = on; }
  void Clear();
  int PointCount() const { return count_; }

  // Graphic: the gradient as one colour (Gradient::Tint).
  Color GetColor() const override { return gradient_.Tint(); }
  void SetColor(const Color& color) override;

  void OnEnable() override;
  void LateUpdate() override;
  // Drawn with the other batched lines and trails of its material in one
  // call, sorted as one item with them (LineBatch).
  bool Batched() const { return batched_; }
  void SetBatched(bool on) { batched_ = on; }

  bool WorldBounds(Aabb& out) const override;
  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  struct Point {
    Vector3 position;
    double born;  // game seconds
  };
  // 0 = oldest.
  Point& At(int i) { return ring_[static_cast<size_t>((head_ + i) % kMaxPoints)]; }
  const Point& At(int i) const { return ring_[static_cast<size_t>((head_ + i) % kMaxPoints)]; }
  void Push(const Vector3& p, double now);

  float time_ = 1;
  float minDistance_ = 0.1f;
  float widthMultiplier_ = 1;
  AnimationCurve widthCurve_ = AnimationCurve::Linear(0, 1, 1, 0);
  Gradient gradient_;
  bool emitting_ = true;
  bool batched_ = false;
  std::vector<Point> ring_;
  int head_ = 0;   // index of the oldest point
  int count_ = 0;
  LineStrip strip_;
  std::vector<Vector3> points_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
  Aabb bounds_;
};

}  // namespace vc
