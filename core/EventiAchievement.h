// EventiAchievement: the play events the meta floor matches against its goals
// (achievements, daily goals). The climb and the level controller raise them
// on the game controller's lists; the game controller wires the lists to its
// achievement and daily-reward managers, so nothing below the meta floor knows
// those managers.
#pragma once

#include "core/EventoAchievement.h"
#include "core/EventoDailyReward.h"
#include "engine/EventList.h"

namespace vc {

class EventiAchievement {
 public:
  EventList<EventoAchievement, int> achievement;     // an achievement's counter (ControllaAchievement)
  EventList<EventoDailyReward, int> dailyReward;     // a play result against today's goal (ControllaDailyReward)
  EventList<EventoDailyReward> dailyRewardCompleto;  // a mode's goal met (CompletaDailyReward)
};

}  // namespace vc
