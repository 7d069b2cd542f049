// DailyRewardManager: today's goal of each mode, checked against the play
// results the level controller reports. Only the members play calls exist so
// far; the daily rewards work fills them in.
#pragma once

#include "core/EventoDailyReward.h"
#include "core/Modalita.h"
#include "framework/Singleton.h"

namespace vc {

class Modale;

class DailyRewardManager : public SingletonIstanziabile<DailyRewardManager> {
 public:
  // Checks the day at start-up (new day: new goals): filled by the daily rewards work.
  void AggiornaDailyReward();
  // A play result (the story level's 0-based index, the arcade metres): filled by the daily rewards work.
  void ControllaDailyReward(EventoDailyReward evento, int valore);
  // Marks the mode's goal as met: filled by the daily rewards work.
  void CompletaDailyReward(EventoDailyReward evento);
  // Collects the mode's waiting diamond: the goal becomes Completata, one diamond more, saved.
  void RitiraDiamanteDailyReward(Modalita modalita);
  // The goal dialog's title and subtitle for the mode: filled by the daily rewards work.
  void ImpostaModaleDaily(Modale* modale, Modalita modalita);
};

}  // namespace vc
