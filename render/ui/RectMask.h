// RectMask: clips everything below it to its rectangle (scroll views). The
// clip is the screen-space bounding box of the rectangle, tested per pixel by
// the UI shader, so masked content stays in the canvas's batch; nested masks
// intersect. Pointer raycasts outside the mask miss the clipped graphics.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vc {

class RectMask : public Component {
 public:
  // (min x, min y, max x, max y) in screen pixels.
  Vector4 ScreenClip() const;
};

}  // namespace vc
