// BloomLineRenderer: a glowing line used by special rungs (the rocket's flash).
// Only the members the rungs call exist so far; the environments work fills
// in the line and its fades.
#pragma once

#include "engine/Component.h"

#include <functional>

namespace vc {

class BloomLineRenderer : public Component {
 public:
  // Fades the line in over `durata` seconds, then runs `callback`: filled by the environments work.
  void Appari(float durata = 0.2f, std::function<void()> callback = {});
  // Fades the line out over `durata` seconds, then runs `callback`: filled by the environments work.
  void Scompari(float durata = 0.5f, std::function<void()> callback = {});
};

}  // namespace vc
