/*
 * Waking up is an empty call that leaves velocitaChiusura as it is.
 */
#include "bosses/DrowzyController.h"

namespace vc {

void DrowzyController::ApriGliOcchi(float) {}

}  // namespace vc
