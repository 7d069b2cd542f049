// The vertices of every UI canvas for one frame, in screen pixels, grouped
// into as few draw batches as the textures allow. One shader draws three
// kinds of quad, picked per vertex, so they share a batch:
//   Shape  — a rectangle with optional rounded corners and outline, drawn
//            analytically (crisp at any size, no texture),
//   Image  — a texture (sprite, raw image), tinted,
//   Text   — a glyph from a font's distance-field atlas, with optional outline.
// A batch breaks only when a quad needs a different image texture or atlas
// than the batch already uses; shapes need neither.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace vc {

class Texture;

enum class UiShade : uint8_t { Shape = 0, Image = 1, Text = 2 };

struct UiVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;        // texture coordinates, or (Shape) the point relative to the rectangle's centre
  uint32_t color;    // RGBA8, alpha not premultiplied
  // Shape: (0, corner radius, outline width, 0); Image: (1, 0, 0, 0);
  // Text: (2, outline width in distance-field units, 0, 0).
  Vector4 params;
  // Shape: (half width, half height, 0, 0) in the same units as uv;
  // Text: the outline colour.
  Vector4 extra;
  Vector4 clip;  // screen-pixel rectangle (min x, min y, max x, max y) outside which nothing draws
};

struct UiBatch {
  Texture* image = nullptr;  // null: none needed (or white)
  Texture* atlas = nullptr;  // null: none needed
  int firstIndex = 0;
  int indexCount = 0;
};

class UiMesh {
 public:
  static constexpr Vector4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

  void Clear();
  // Corners in order lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const UiVertex (&corners)[4], Texture* image, Texture* atlas);

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<UiBatch>& Batches() const { return batches_; }
  int QuadCount() const { return static_cast<int>(vertices_.size() / 4); }

  static uint32_t PackColor(const Color& c);

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiBatch> batches_;
};

}  // namespace vc
