// CostruttorePolaroid: builds the share card in the menus' look — an instant
// photo: a warm white card with a soft shadow, tilted a little, the clip
// playing in its black window, a loading mark until the clip comes, and the
// pill button "Share" across its bottom edge that exports the clip (only
// while menu touches are on). The card is built switched off, with a pop-in
// transition.
#pragma once

#include "engine/Math.h"

namespace vc {

class PolaroidShare;
class Transform;

class CostruttorePolaroid {
 public:
  CostruttorePolaroid() = delete;

  // The card, `larghezza` canvas units wide (its window has the clip's upright 9:16 shape),
  // anchored at `ancora` of `padre`, turned by `angolo` degrees.
  static PolaroidShare* Costruisci(Transform* padre, Vector2 ancora, Vector2 posizione, float larghezza, float angolo);
};

}  // namespace vc
