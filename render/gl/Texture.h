// A 2D RGBA8 texture on the GPU.
#pragma once

#include <cstdint>

namespace vc::gl {

class Texture {
 public:
  enum class Filter { Nearest, Linear, Mipmapped };
  enum class Wrap { Clamp, Repeat };

  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // (Re)creates the storage; `rgba` may be null (contents undefined).
  void Create(int width, int height, const uint8_t* rgba, Filter filter, Wrap wrap);
  // Replaces a rectangle of an existing texture.
  void Update(int x, int y, int width, int height, const uint8_t* rgba);
  void Bind(int unit) const;
  uint32_t Id() const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  uint32_t id_ = 0;
  uint32_t gen_ = 0;
  int width_ = 0, height_ = 0;
  Filter filter_ = Filter::Linear;
};

}  // namespace vc::gl
