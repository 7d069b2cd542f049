/*
 * Both screens can be asked for; neither call does anything here.
 */
#include "meta/MobileServicesManager.h"

namespace vc {

void MobileServicesManager::MostraAchievement() {}
void MobileServicesManager::MostraLeaderboard(const std::string&) {}

}  // namespace vc
