/*
 * Reduces the four world corners of a mask's rectangle to their minimum and maximum.
 */
#include "render/ui/RectMask.h"

#include "engine/GameObject.h"
#include "render/ui/RectTransform.h"

#include <algorithm>

namespace vc {

Vector4 RectMask::ScreenClip() const {
  Vector3 corners[4];
  RectTransform::Of(GetGameObject())->GetWorldCorners(corners);
  // Starting from a real corner, not zero, keeps the origin out of the box.
  Vector4 clip{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vector3& c : corners) {
    clip.x = std::min(clip.x, c.x);
    clip.y = std::min(clip.y, c.y);
    clip.z = std::max(clip.z, c.x);
    clip.w = std::max(clip.w, c.y);
  }
  return clip;
}

}  // namespace vc
