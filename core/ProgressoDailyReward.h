// ProgressoDailyReward: the state of today's daily goals in the save record.
// Only the per-mode states read so far exist; the save data work fills in the rest.
#pragma once

#include <cstdint>

namespace vc {

enum class StatoDailyReward : int32_t { DaFare = 0, DaRitirareDiamante = 1, Completata = 2 };

class ProgressoDailyReward {
 public:
  StatoDailyReward story = StatoDailyReward::DaFare;
  StatoDailyReward arcade = StatoDailyReward::DaFare;
  StatoDailyReward race = StatoDailyReward::DaFare;
};

}  // namespace vc
