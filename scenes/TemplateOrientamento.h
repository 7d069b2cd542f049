// The "turn your phone" card (AvvisoOrientamento), a canvas of its own over
// everything else, the loading curtain included: a night veil that takes
// every touch, a phone drawn in code (its frame, a screen with a little
// ladder on it) that turns upright, the circling arrow, and two lines of
// text. The game controller keeps it across scenes; a picture test builds it
// on its own.
#pragma once

namespace vc {

class AvvisoOrientamento;
class Transform;

class TemplateOrientamento {
 public:
  TemplateOrientamento() = delete;

  static constexpr int ordine = 1100;  // over the loading curtain (1000)

  static AvvisoOrientamento* Costruisci(Transform* padre);
};

}  // namespace vc
