// IDrowzyController: the climber wakes the drowsy eyelids through this (a
// climb, a jump, a shock, a death), without knowing the overlay itself.
#pragma once

namespace vc {

class IDrowzyController {
 public:
  virtual ~IDrowzyController() = default;
  virtual void ApriGliOcchi(float modificatore = 1.0f) = 0;
};

}  // namespace vc
