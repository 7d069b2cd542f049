/*
 * Accepts each reported achievement event and does nothing with it.
 */
#include "meta/AchievementManager.h"

namespace vc {

void AchievementManager::ControllaAchievement(EventoAchievement, int) {}

}  // namespace vc
