// RawImage: a texture stretched over the rectangle (video frames, generated
// pictures, render targets), with the part of it shown given by uvRect.
#pragma once

#include "render/Texture.h"
#include "render/ui/UiGraphic.h"

#include <memory>

namespace vc {

class RawImage : public UiGraphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  // x, y, width, height in texture coordinates (0..1, origin bottom-left).
  Vector4 UvRect() const { return uvRect_; }
  void SetUvRect(const Vector4& r) { uvRect_ = r; }

  void Populate(UiMesh& mesh, const UiDrawState& state) override;

 private:
  std::shared_ptr<Texture> texture_;
  Vector4 uvRect_{0, 0, 1, 1};
};

}  // namespace vc
