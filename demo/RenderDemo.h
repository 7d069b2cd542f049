// The renderer's demo scene "RenderDemo": a stretch of ladder under a day sky
// with the climber's two hands gripping rungs, special rungs, particles, a
// trail and 3D text. It shows every drawable at once and is the subject of
// the screenshot test, which checks colours at the points named below.
#pragma once

#include "engine/Math.h"

namespace vc {

class RenderDemo {
 public:
  static void Register();  // as "RenderDemo"
  static void Build();     // builds the scene into the current one

  // Colours the screenshot test looks for.
  static constexpr Color kSkyTop{0.24f, 0.55f, 0.95f, 1};
  static constexpr Color kSkyBottom{0.72f, 0.9f, 1.0f, 1};
  static constexpr Color kPole{0.93f, 0.35f, 0.22f, 1};
  static constexpr Color kRung{0.98f, 0.74f, 0.27f, 1};
  static constexpr Color kHand{1.0f, 0.86f, 0.72f, 1};
  static constexpr Color kHotRung{1.0f, 0.36f, 0.12f, 1};
  static constexpr Color kText{1.0f, 0.95f, 0.35f, 1};
  static constexpr int kHotRungIndex = 4;
  static constexpr Vector3 kCameraPosition{0, 4, -58};
  static constexpr Vector3 kCameraTarget{0, 34, 0};
  static constexpr Vector3 kTextPosition{0, 64.5f, -4};
};

}  // namespace vc
