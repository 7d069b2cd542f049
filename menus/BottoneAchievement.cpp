/*
 * Passes the button's action on to the mobile services manager.
 */
#include "menus/BottoneAchievement.h"

#include "meta/MobileServicesManager.h"

namespace vc {

void BottoneAchievement::MostraAchievement() { MobileServicesManager::Instance()->MostraAchievement(); }

}  // namespace vc
