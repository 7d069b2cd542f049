/*
 * Keeps an RGBA8 image in memory and copies it to the GPU lazily. Each edit raises version_, and
 * Bind uploads when that differs from uploaded_, so many SetPixel calls between two draws cost one
 * upload. The versions start at 1 and 0, which makes the first Bind upload even an untouched
 * texture.
 */
#include "render/Texture.h"

#include "render/gl/GlApi.h"
#include "render/gl/Texture.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
// Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and is stored as 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

// Sizes are raised to at least 1. The buffer size relies on width_ and height_ being declared, and
// so initialised, before pixels_.
Texture::Texture(int width, int height, TextureFilter filter, TextureWrap wrap)
    : width_(std::max(1, width)), height_(std::max(1, height)), filter_(filter), wrap_(wrap),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

// Defined here because the header only forward-declares gl::Texture, and unique_ptr needs the
// complete type to delete it.
Texture::~Texture() = default;

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Rows are stored one after another, 4 bytes per pixel: in a texture 4 wide, pixel (1, 2) starts
  // at byte (2 * 4 + 1) * 4 = 36.
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  ++version_;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::Rgb(p[0], p[1], p[2], p[3]);
}

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  ++version_;
}

void Texture::Bind(int unit) {
  // Without a loaded GL nothing happens and uploaded_ keeps its value, so the upload is still due
  // later.
  if (!gl::IsLoaded()) return;
  if (!gpu_) gpu_ = std::make_unique<gl::Texture>();
  if (uploaded_ != version_ || !gpu_->Id() || gpu_->Width() != width_ || gpu_->Height() != height_) {
    const auto f = filter_ == TextureFilter::Nearest  ? gl::Texture::Filter::Nearest
                   : filter_ == TextureFilter::Linear ? gl::Texture::Filter::Linear
                                                      : gl::Texture::Filter::Mipmapped;
    // With an unchanged size the existing GPU texture is refilled; a first upload or a resize
    // creates it with its filter and wrap.
    if (gpu_->Width() == width_ && gpu_->Height() == height_ && gpu_->Id())
      gpu_->Update(0, 0, width_, height_, pixels_.data());
    else
      gpu_->Create(width_, height_, pixels_.data(), f,
                   wrap_ == TextureWrap::Repeat ? gl::Texture::Wrap::Repeat : gl::Texture::Wrap::Clamp);
    uploaded_ = version_;
  }
  gpu_->Bind(unit);
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(1, 1, TextureFilter::Nearest);
    t->SetPixel(0, 0, Color::White());
    return t;
  }();
  return white;
}

std::shared_ptr<Texture> Texture::SoftCircle() {
  static std::shared_ptr<Texture> dot = [] {
    const int n = 64;
    auto t = std::make_shared<Texture>(n, n, TextureFilter::Linear);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Sample at pixel centres, mapped to -1..1, so the dot is symmetric: column 0 gives -0.984
        // and column 63 gives 0.984.
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Solid core, soft rim: reads as a round blob, not a fuzzy ball.
        const float edge = Mathf::InverseLerp(0.55f, 1.0f, r);  // 0 inside the core, 1 at the rim
        // Smoothstep fade with no visible crease at either end: at r = 0.775 edge is 0.5 and so is
        // alpha.
        const float a = 1.0f - edge * edge * (3 - 2 * edge);
        t->SetPixel(x, y, Color(1, 1, 1, a));
      }
    return t;
  }();
  return dot;
}

}  // namespace vc
