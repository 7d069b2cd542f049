// Gradient: a colour over 0..1 made of colour keys and alpha keys (up to 8
// each, kept sorted), blended linearly or held (Fixed). Lines, trails and
// particles colour themselves with it.
#pragma once

#include "engine/Math.h"

#include <vector>

namespace vc {

struct GradientColorKey {
  Color color;  // alpha ignored
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  enum class Mode { Blend, Fixed };
  static constexpr int kMaxKeys = 8;

  Gradient();  // white, opaque
  static Gradient TwoColors(const Color& from, const Color& to);  // alpha from the colours too

  // Keys beyond kMaxKeys are dropped; an empty list means white / opaque.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
  Mode GetMode() const { return mode_; }
  void SetMode(Mode m) { mode_ = m; }

  Color Evaluate(float t) const;  // t clamped to 0..1

  // The gradient as one colour (for fades of lines and trails): the first
  // key's colour with the largest alpha. SetTint gives every colour key the
  // colour and scales the alpha keys so the largest becomes its alpha, which
  // keeps a fade-in/fade-out shape while the whole line fades — even through
  // a fade to zero and back (the shape is remembered from SetKeys).
  Color Tint() const;
  void SetTint(const Color& c);

 private:
  std::vector<GradientColorKey> colors_;
  std::vector<GradientAlphaKey> alphas_;
  std::vector<float> shape_;  // alpha keys relative to the largest one
  Mode mode_ = Mode::Blend;
};

}  // namespace vc
