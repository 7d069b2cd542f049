// IconePioli: a glyph for each rung kind, for the card that introduces a kind
// the first time it comes near: a flame for the hot bar, a bolt for the
// electric one, a snowflake, a spring, a rocket, a ghost, a magnet… Each is a
// signed distance shape on a square of [-1, 1], rasterised once into a white,
// anti-aliased 128×128 texture that an Image tints, on a tile of the kind's
// own colour (Colore). Kinds with nothing to introduce (Nessuno, Normale)
// have none.
#pragma once

#include "core/TipoPiolo.h"
#include "engine/Math.h"

#include <memory>

namespace vc {

struct Sprite;

class IconePioli {
 public:
  IconePioli() = delete;

  static constexpr int kLato = 128;  // texture pixels a side

  // The kind's glyph, built the first time it is asked for and shared; null for a kind without one.
  static std::shared_ptr<Sprite> Immagine(TipoPiolo tipo);
  // The signed distance of the glyph at (x, y) of [-1, 1] (negative inside); positive everywhere without one.
  static float Distanza(TipoPiolo tipo, float x, float y);
  // The tile's colour: the kind's main colour on the ladder, dark enough for a white glyph.
  static Color Colore(TipoPiolo tipo);
};

}  // namespace vc
