// Small enums shared by materials and the renderer.
#pragma once

#include <cstdint>

namespace vc {

enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode : uint8_t { Off, Back, Front };

// Render queues: lower draws first. From kQueueTransparent on, draws are
// blended and sorted back to front.
inline constexpr int kQueueBackground = 1000;
inline constexpr int kQueueGeometry = 2000;
inline constexpr int kQueueTransparent = 3000;
inline constexpr int kQueueOverlay = 4000;

}  // namespace vc
