// LookAt: keeps one of its object's axes turned towards a target (the play camera for billboards).
// Only the members the rungs use exist so far; the procedural motion work
// fills in the motion itself.
#pragma once

#include "engine/Component.h"

namespace vc {

class LookAt : public Component {
 public:
  bool guardaCamera = false;  // the target is the main camera
};

}  // namespace vc
