// A 2D texture: RGBA8 pixels kept on the CPU (so it can be regenerated,
// read back in tests, or uploaded again after a context loss) and sent to the
// GPU the first time it is drawn after a change. Every texture of the game is
// generated in code (gradients, soft dots, font atlases), so there is no
// image decoding here.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vc {

namespace gl {
class Texture;
}

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  Texture(int width, int height, TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFilter Filter() const { return filter_; }
  TextureWrap Wrap() const { return wrap_; }

  // Row 0 is the bottom row (GL's convention), 4 bytes per pixel.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  std::vector<uint8_t>& MutablePixels() { ++version_; return pixels_; }
  void SetPixel(int x, int y, const Color& c);  // ignored outside the texture
  Color GetPixel(int x, int y) const;           // clear outside
  // Resizes (contents cleared to transparent).
  void Resize(int width, int height);
  // Marks a change made through MutablePixels after the fact.
  void MarkChanged() { ++version_; }
  uint64_t Version() const { return version_; }

  // Uploads if changed and binds to a texture unit. Renderer use only.
  void Bind(int unit);

  // Shared procedural textures.
  static std::shared_ptr<Texture> White();       // 1x1 white
  static std::shared_ptr<Texture> SoftCircle();  // a round dot with a soft edge (particles)

 private:
  int width_, height_;
  TextureFilter filter_;
  TextureWrap wrap_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
  uint64_t uploaded_ = 0;
  std::unique_ptr<gl::Texture> gpu_;
};

}  // namespace vc
