#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vc {
namespace {

// Hermite segment (0, 0) → (2, 4), out slope 2, in slope 1. At t = 1 (s = 0.5):
// h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = −0.125, d = 2
// → 0.125·2·2 + 0.5·4 − 0.125·2·1 = 2.25.
// At t = 0.5 (s = 0.25): h10 = 0.140625, h01 = 0.15625, h11 = −0.046875
// → 0.140625·4 + 0.15625·4 − 0.046875·2 = 1.09375.
TEST(AnimationCurve, HermiteSegmentMatchesHandComputedValues) {
  AnimationCurve curve{Keyframe(0, 0, 0, 2), Keyframe(2, 4, 1, 0)};
  EXPECT_NEAR(curve.Evaluate(1.0f), 2.25f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.09375f, 1e-6f);
  EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
  EXPECT_EQ(curve.Evaluate(2.0f), 4.0f);
}

// Weighted segment with both facing weights 1: P0 (0, 0), P1 (1, 3), P2 (0, 1), P3 (1, 1).
// x(u) = 3(1−u)²u + u³ has zero slope at u = 0.5, which a plain Newton search cannot cross.
// u = 0.5  → x = 0.5,    y = 1.125 + 0.375 + 0.125      = 1.625
// u = 0.25 → x = 0.4375, y = 1.265625 + 0.140625 + 0.015625 = 1.421875
// u = 0.75 → x = 0.5625, y = 0.421875 + 0.421875 + 0.421875 = 1.265625
TEST(AnimationCurve, WeightedSegmentSolvesTheTimeParameter) {
  AnimationCurve curve{Keyframe(0, 0, 0, 3, WeightedMode::Out, 0, 1),
                       Keyframe(1, 1, 0, 0, WeightedMode::In, 1, 0)};
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.625f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(0.4375f), 1.421875f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(0.5625f), 1.265625f, 1e-5f);
}

// One weighted side is enough to make the segment a Bezier; the other side counts as 1/3.
// Left out weight 0 (P1 = P0), right unweighted with in slope 0: P0 (0,0), P1 (0,0), P2 (2/3,1), P3 (1,1).
// u = 0.5 → x = 3·0.5·0.25·(2/3) + 0.125 = 0.375, y = 3·0.5·0.25 + 0.125 = 0.5.
TEST(AnimationCurve, OneWeightedSideMakesTheSegmentBezier) {
  AnimationCurve curve{Keyframe(0, 0, 5, 5, WeightedMode::Out, 0, 0), Keyframe(1, 1, 0, 0)};
  EXPECT_NEAR(curve.Evaluate(0.375f), 0.5f, 1e-5f);
}

// Weights of 1/3 on both sides reproduce the Hermite segment, whatever the slopes.
TEST(AnimationCurve, ThirdWeightsReproduceHermite) {
  const struct {
    Keyframe left, right;
  } segments[] = {
      {Keyframe(0, 0, 0, 2), Keyframe(1, 1, 2, 0)},
      {Keyframe(0, 0, 0, -1.85f), Keyframe(1, 1, 4, 0)},
      {Keyframe(-2, 3, 0, 0.5f), Keyframe(3, -1, -3, 0)},
  };
  for (const auto& seg : segments) {
    Keyframe l = seg.left, r = seg.right;
    l.weightedMode = WeightedMode::Both;
    r.weightedMode = WeightedMode::Both;
    for (int i = 0; i <= 10; ++i) {
      const float t = l.time + (r.time - l.time) * i / 10.0f;
      EXPECT_NEAR(EvaluateWeighted(l, r, t), EvaluateHermite(seg.left, seg.right, t), 1e-4f) << "t=" << t;
    }
  }
}

TEST(AnimationCurve, MultipleSegmentsPickTheRightPairOfKeys) {
  // A linear ramp up, then a linear ramp down: each segment only uses its own keys' slopes.
  AnimationCurve curve{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, -2), Keyframe(2, -1, -2, -2)};
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 0.0f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(1.75f), -0.5f, 1e-6f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  // Line from (1, 10) to (3, 30).
  const struct {
    WrapMode mode;
    float time, expected;
  } cases[] = {
      {WrapMode::Clamp, 0.0f, 10}, {WrapMode::Clamp, 5.0f, 30},   {WrapMode::Clamp, -1e30f, 10},
      {WrapMode::Loop, 4.0f, 20},  {WrapMode::Loop, 0.5f, 25},    {WrapMode::Loop, 7.5f, 15},
      {WrapMode::PingPong, 4.5f, 15}, {WrapMode::PingPong, 0.5f, 15}, {WrapMode::PingPong, 6.5f, 25},
  };
  for (const auto& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
    curve.SetPreWrapMode(c.mode);
    curve.SetPostWrapMode(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f)
        << "mode " << static_cast<int>(c.mode) << " t=" << c.time;
  }
  // Pre and post modes are independent.
  AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
  curve.SetPostWrapMode(WrapMode::Loop);
  EXPECT_EQ(curve.Evaluate(0.0f), 10.0f);
  EXPECT_NEAR(curve.Evaluate(4.0f), 20.0f, 1e-4f);
}

TEST(AnimationCurve, DegenerateCurvesAndTimes) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  AnimationCurve single{Keyframe(2, 7)};
  single.SetPostWrapMode(WrapMode::Loop);
  EXPECT_EQ(single.Evaluate(-5.0f), 7.0f);
  EXPECT_EQ(single.Evaluate(50.0f), 7.0f);
  AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
  loop.SetPostWrapMode(WrapMode::Loop);
  EXPECT_EQ(loop.Evaluate(std::numeric_limits<float>::infinity()), 1.0f);
  EXPECT_EQ(loop.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurve, InfiniteSlopeHoldsTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve curve{Keyframe(0, 2, 0, inf), Keyframe(1, 5, 0, 0)};
  EXPECT_EQ(curve.Evaluate(0.99f), 2.0f);
  EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
  AnimationCurve curve{Keyframe(1, 1), Keyframe(0, 0), Keyframe(1, 9)};
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve[0].time, 0.0f);
  EXPECT_EQ(curve[1].value, 1.0f);  // the first of two keys at one time stays

  EXPECT_EQ(curve.AddKey(0.5f, 4), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 8), -1);
  EXPECT_EQ(curve.Evaluate(0.5f), 4.0f);

  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 3)), 2);  // moved past the others
  EXPECT_EQ(curve[0].time, 0.5f);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(1, 3)), -1);  // time taken
  EXPECT_EQ(curve.MoveKey(7, Keyframe(5, 3)), -1);
  curve.RemoveKey(-1);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve[0].time, 1.0f);
}

TEST(AnimationCurve, JsonRoundTripKeepsKeysWeightsAndWrapModes) {
  AnimationCurve curve{Keyframe(0, 0, 4.2f, 4.2f, WeightedMode::Both, 0, 0.1f),
                       Keyframe(0.5f, 1, 0, 0, WeightedMode::Both, 0.333f, 0.333f)};
  curve.SetPostWrapMode(WrapMode::PingPong);
  Json j = curve;
  AnimationCurve back;
  j.get_to(back);
  ASSERT_EQ(back.Length(), 2);
  EXPECT_EQ(back[0].outWeight, 0.1f);
  EXPECT_EQ(back[1].weightedMode, WeightedMode::Both);
  EXPECT_EQ(back.PostWrapMode(), WrapMode::PingPong);
  EXPECT_EQ(back.PreWrapMode(), WrapMode::Clamp);
  EXPECT_EQ(back.Evaluate(0.2f), curve.Evaluate(0.2f));

  AnimationCurve bad;
  ParseJson(R"({"postWrapMode": 9})", "test")->get_to(bad);
  EXPECT_EQ(bad.PostWrapMode(), WrapMode::Clamp);
}

}  // namespace
}  // namespace vc
