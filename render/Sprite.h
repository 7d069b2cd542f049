// A sprite: a rectangle of a texture with a pivot, a pixel density and an
// optional nine-slice border (for UI panels).
#pragma once

#include "engine/Math.h"
#include "render/Texture.h"

#include <memory>
#include <string>

namespace vc {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Vector4 rect{0, 0, 0, 0};    // x, y, width, height in texture pixels (origin bottom-left)
  Vector2 pivot{0.5f, 0.5f};   // 0..1 of the rect
  float pixelsPerUnit = 100;   // texture pixels per world unit
  Vector4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels (nine-slice)

  // The whole texture, pivot centred.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                                        std::string name = {});
  // Size in world units.
  Vector2 WorldSize() const { return {rect.z / pixelsPerUnit, rect.w / pixelsPerUnit}; }
  // The rect in 0..1 texture coordinates: x, y, width, height.
  Vector4 UvRect() const;
};

}  // namespace vc
