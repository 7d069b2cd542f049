// Touchable: the touch receiver that classifies fingers into taps, presses,
// swipes and the rest. Only the members the climb calls exist so far; the
// touch framework work fills it in.
#pragma once

#include "engine/Component.h"

namespace vc {

class Touchable : public Component {
 public:
  // Cancels every touch the receiver holds: filled by the touch framework work.
  void CancellaTuttiTocchi();
};

}  // namespace vc
