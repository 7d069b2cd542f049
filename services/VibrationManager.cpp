/*
 * Accepts the three pulse calls and does nothing with them.
 */
#include "services/VibrationManager.h"

namespace vc {

void VibrationManager::VibraLight(bool, int) {}
void VibrationManager::VibraMedium(bool, int) {}
void VibrationManager::VibraHeavy(bool, int) {}

}  // namespace vc
