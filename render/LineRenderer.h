// LineRenderer: a camera-facing strip through a list of points, in world
// space (default) or in the object's space. Width = widthMultiplier × the
// width curve at the position along the line (0 at the first point, 1 at the
// last); colour from the gradient the same way. The mesh is rebuilt only when
// something changed, and only when it is drawn (a culled line that changes
// every frame pays for its bounds alone). A batched line joins the other
// batched lines of its material in one draw (LineBatch).
#pragma once

#include "engine/AnimationCurve.h"
#include "render/Gradient.h"
#include "render/LineStrip.h"
#include "render/Renderable.h"

#include <vector>

namespace vc {

class LineRenderer : public Renderable {
 public:
  LineRenderer();

  void SetPositions(const std::vector<Vector3>& points);
  void SetPosition(int index, const Vector3& point);  // ignored out of range
  void SetPositionCount(int count);                   // new points at the origin
  int PositionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& Positions() const { return points_; }

  bool UseWorldSpace() const { return worldSpace_; }
  void SetUseWorldSpace(bool on);
  bool Loop() const { return loop_; }
  void SetLoop(bool on);

  float WidthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float w);
  // A straight width curve from start to end.
  void SetWidth(float start, float end);
  const AnimationCurve& WidthCurve() const { return widthCurve_; }
  void SetWidthCurve(const AnimationCurve& curve);
  const Gradient& ColorGradient() const { return gradient_; }
  void SetColorGradient(const Gradient& g);
  void SetColors(const Color& start, const Color& end) { SetColorGradient(Gradient::TwoColors(start, end)); }

  // Graphic: the gradient as one colour (see Gradient::Tint).
  Color GetColor() const override;
  void SetColor(const Color& color) override;

  // Drawn with every other batched line of the same material in one call,
  // sorted as one transparent item with them; for lines that need no order
  // among themselves (additive glows).
  bool Batched() const { return batched_; }
  void SetBatched(bool on) { batched_ = on; }

  bool WorldBounds(Aabb& out) const override;
  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  void UpdateBounds();  // the widths and the bounds they give
  void Rebuild();       // the strip itself

  std::vector<Vector3> points_;
  bool worldSpace_ = true;
  bool loop_ = false;
  float widthMultiplier_ = 1;
  AnimationCurve widthCurve_ = AnimationCurve::Constant(0, 1, 1);
  Gradient gradient_;
  LineStrip strip_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
  bool dirty_ = true;        // the strip is out of date
  bool boundsDirty_ = true;  // the widths and bounds are
  bool batched_ = false;
  Aabb bounds_;
};

}  // namespace vc
