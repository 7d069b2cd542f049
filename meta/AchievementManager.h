// AchievementManager: matches reported play events against the authored
// achievements. Only the members the climb calls exist so far; the
// achievements work fills them in.
#pragma once

#include "core/EventoAchievement.h"
#include "engine/Component.h"

namespace vc {

class AchievementManager : public Component {
 public:
  void ControllaAchievement(EventoAchievement evento, int valore);  // filled by the achievements work
};

}  // namespace vc
