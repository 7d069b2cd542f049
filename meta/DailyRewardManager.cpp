#include "meta/DailyRewardManager.h"

namespace vc {

void DailyRewardManager::ControllaDailyReward(EventoDailyReward, int) {}  // filled by the daily rewards work
void DailyRewardManager::CompletaDailyReward(EventoDailyReward) {}        // filled by the daily rewards work

}  // namespace vc
