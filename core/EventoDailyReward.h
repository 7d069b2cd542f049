// The play results the daily goals are checked against. Stored as integers
// in the save record's goals, so the values never change.
#pragma once

#include <cstdint>

namespace vc {

enum class EventoDailyReward : int32_t {
  LivelloStoriaCompletato = 0,
  PartitaArcadeCompletata = 1,
  CorsaCompletata = 2,
};

}  // namespace vc
