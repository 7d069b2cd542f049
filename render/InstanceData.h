// One instance of an instanced draw, as the shaders read it: the model
// matrix (columns), a colour (the material's main colour times the
// renderer's own tint) and a free vector (sprite uv rect, particle rotation).
#pragma once

#include "engine/Math.h"

namespace vc {

struct InstanceData {
  Matrix4 model{1.0f};
  Vector4 color{1, 1, 1, 1};
  Vector4 extra{0, 0, 1, 1};
};
static_assert(sizeof(InstanceData) == 96, "the shaders' instance layout is 24 floats");

}  // namespace vc
