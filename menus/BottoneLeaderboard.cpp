/*
 * Passes the button's leaderboard id to the mobile services manager.
 */
#include "menus/BottoneLeaderboard.h"

#include "meta/MobileServicesManager.h"

namespace vc {

void BottoneLeaderboard::MostraLeaderboard() { MobileServicesManager::Instance()->MostraLeaderboard(idLeaderboard); }

}  // namespace vc
