// SalvataggioVerticora: the one record of the player's progress. Only the
// counters the climb changes exist so far; the save data work fills in the
// rest of the record (and its JSON form).
#pragma once

#include "presentation/Skin.h"

#include <cstdint>

namespace vc {

class SalvataggioVerticora {
 public:
  int32_t pioliScalati = 0;     // rungs climbed, all time
  int32_t cadute = 0;           // deaths by falling
  int32_t esplosioni = 0;       // deaths by explosion
  int32_t elettrizzazioni = 0;  // electrocutions
  int32_t teletrasporti = 0;    // teleports
  int32_t comboPiuLunga = 0;    // longest combo ever
  Skin manoDestraEquipaggiata = Skin::Normale;   // skins worn in play
  Skin manoSinistraEquipaggiata = Skin::Normale;
};

}  // namespace vc
