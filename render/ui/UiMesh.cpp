/*
 * Collects quads in call order into one vertex and one index array, and opens a new batch only
 * when a quad's texture clashes with the last one's.
 */
#include "render/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace vc {

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void UiMesh::AddQuad(const UiVertex (&corners)[4], Texture* image, Texture* atlas) {
  // A null texture on either side counts as a match: a shape, image A and a glyph share one batch,
  // then image B opens another.
  const bool fits = !batches_.empty() && (!image || !batches_.back().image || batches_.back().image == image) &&
                    (!atlas || !batches_.back().atlas || batches_.back().atlas == atlas);
  if (!fits) batches_.push_back({nullptr, nullptr, static_cast<int>(indices_.size()), 0});
  UiBatch& batch = batches_.back();
  if (image) batch.image = image;
  if (atlas) batch.atlas = atlas;
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  batch.indexCount += 6;
}

uint32_t UiMesh::PackColor(const Color& c) {
  // Clamping comes first, so 1.2 packs as 255 instead of spilling into the next channel.
  const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace vc
