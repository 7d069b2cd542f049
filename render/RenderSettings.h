// Scene-wide look: the sky material (its two colours also colour the fog),
// one directional light, the shadow tint, the rim light and the fog range.
// Scenes and environments change these; the renderer reads them each frame.
#pragma once

#include "engine/Math.h"

#include <memory>

namespace vc {

class Material;

struct LightingSettings {
  Vector3 lightDirection{-0.35f, 0.75f, -0.55f};  // towards the light (normalised when used)
  Color lightColor{1.0f, 0.97f, 0.92f};
  Color shadowColor{0.56f, 0.6f, 0.78f};  // the shadow band's multiplier: cool, not black
  Color rimColor{1.0f, 1.0f, 1.0f, 0.45f};  // alpha = strength
  float fogStart = 120;   // world units from the camera
  float fogEnd = 700;
  float fogAmount = 0.85f;  // 0..1 at and beyond fogEnd
};

class RenderSettings {
 public:
  static LightingSettings& Lighting();
  // The "Sky" material drawn behind cameras that clear to the sky; created
  // with the default day colours on first use.
  static const std::shared_ptr<Material>& SkyMaterial();
  static void SetSkyMaterial(std::shared_ptr<Material> sky);  // null restores the default
  static void ResetForTests();
};

}  // namespace vc
