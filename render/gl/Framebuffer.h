// An off-screen render target: one RGBA8 colour texture and a depth buffer.
// The render scale draws the 3D view into one and upscales it to the screen.
#pragma once

#include "render/gl/Texture.h"

#include <cstdint>

namespace vc::gl {

class Framebuffer {
 public:
  Framebuffer() = default;
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  // Allocates (or reallocates when the size changed). False if incomplete.
  bool Ensure(int width, int height);
  void Bind() const;
  static void BindDefault();
  const Texture& Color() const { return color_; }
  uint32_t Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Valid() const;

 private:
  void Release();
  uint32_t id_ = 0;
  uint32_t depth_ = 0;
  uint32_t gen_ = 0;
  int width_ = 0, height_ = 0;
  Texture color_;
};

}  // namespace vc::gl
