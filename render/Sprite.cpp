/*
 * Creates sprites that cover a whole texture and converts their pixel rect to 0..1 coordinates,
 * using the texture's current size on each call.
 */
#include "render/Sprite.h"

#include <algorithm>

namespace vc {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  // Must run before the move below, which empties the pointer.
  if (texture) s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  s->texture = std::move(texture);
  // Zero, negative or NaN densities become 100, since WorldSize divides by this value.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

Vector4 Sprite::UvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  return {rect.x / w, rect.y / h, rect.z / w, rect.w / h};
}

}  // namespace vc
