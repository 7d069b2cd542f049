// DailyRewardManager: one goal per mode per calendar day (a story level, an
// Arcade distance, finishing today's Race), checked against the play results
// the level controller reports; a goal met leaves one diamond to collect from
// the mode's daily button. The state lives in the save record's dailyReward.
//
// The goals belong to a whole date (Orologio): only a later date draws new
// ones, so a clock set back re-arms nothing and the same day a year later is
// a new day. A diamond is credited only on the way from "waiting" to
// "collected", so no order of presses credits it twice.
#pragma once

#include "core/EventoDailyReward.h"
#include "core/Modalita.h"
#include "core/ProgressoDailyReward.h"
#include "engine/EventList.h"
#include "framework/Singleton.h"

#include <string>

namespace vc {

class DailyReward {
 public:
  EventoDailyReward evento = EventoDailyReward::LivelloStoriaCompletato;
  int32_t valore = 0;  // story: 0-based level index; arcade: metres; race: unused
};

// The goal dialog's two lines.
struct TestiModaleDaily {
  std::string titolo;
  std::string sottotitolo;
};

class DailyRewardManager : public SingletonIstanziabile<DailyRewardManager> {
 public:
  DailyReward obiettivoStoria{EventoDailyReward::LivelloStoriaCompletato, 2};
  DailyReward obiettivoArcade{EventoDailyReward::PartitaArcadeCompletata, 100};
  DailyReward obiettivoRace{EventoDailyReward::CorsaCompletata, 0};

  // A collected diamond's toast text (shown for 2 s at the bottom by whoever listens).
  EventList<const std::string&> onToast;

  // Brings the goals to today: a later date than the stored one draws new goals.
  void AggiornaDailyReward();
  // A play result: the story level's 0-based index, the Arcade run's metres.
  void ControllaDailyReward(EventoDailyReward evento, int valore);
  // Marks the mode's goal as met (only a goal still to do changes); saves.
  void CompletaDailyReward(EventoDailyReward evento);
  // Collects the mode's waiting diamond; false (nothing credited) when none waits.
  bool RitiraDiamanteDailyReward(Modalita modalita);
  // The goal dialog's title and subtitle for the mode, in the device's language.
  TestiModaleDaily ImpostaModaleDaily(Modalita modalita) const;
  // The mode's state in the save (DaFare without a game controller).
  StatoDailyReward Stato(Modalita modalita) const;
};

}  // namespace vc
