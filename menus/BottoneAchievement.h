// BottoneAchievement: a one-action component that opens the platform's achievements screen.
#pragma once

#include "engine/Component.h"

namespace vc {

class BottoneAchievement : public Component {
 public:
  void MostraAchievement();
};

}  // namespace vc
