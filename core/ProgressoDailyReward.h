// ProgressoDailyReward: the state of today's daily goals in the save record
// (the rules that move it are the daily-reward manager's).
#pragma once

#include "engine/Json.h"

#include <cstdint>

namespace vc {

enum class StatoDailyReward : int32_t { DaFare = 0, DaRitirareDiamante = 1, Completata = 2 };

class ProgressoDailyReward {
 public:
  int32_t oggi = 1;  // the day of the goals
  int32_t ieri = 0;
  StatoDailyReward story = StatoDailyReward::DaFare;
  StatoDailyReward arcade = StatoDailyReward::DaFare;
  StatoDailyReward race = StatoDailyReward::DaFare;
  int32_t valoreStory = 0;
  int32_t valoreArcade = 0;
  // The goals' whole date (YYYYMMDD); 0 before the first draw. The day of the
  // year alone cannot tell a clock moved back or a year later from today.
  int32_t dataObiettivi = 0;

  void AzzeraObiettivi() { story = arcade = race = StatoDailyReward::DaFare; }
  // How many of the three goals are Completata (0 … 3).
  int PrendiDailyRewardCompletate() const {
    return (story == StatoDailyReward::Completata) + (arcade == StatoDailyReward::Completata) +
           (race == StatoDailyReward::Completata);
  }
};

VC_RECORD(ProgressoDailyReward, oggi, ieri, story, arcade, race, valoreStory, valoreArcade, dataObiettivi)

}  // namespace vc
