// RisultatiRace: the outcome of a finished race, read by the post-race screen.
#pragma once

#include "engine/Json.h"

namespace vc {

class RisultatiRace {
 public:
  int tempoOttenuto = 0;  // hundredths of a second
  bool isRecord = false;
  int giorno = 0;         // the race's GiornoDellaSettimana
  int recordAttuale = 0;  // hundredths: the day's record before this race, 0 = none

  // A time beats the day's record unless one exists (not 0) and the time is not lower.
  static bool IsNuovoRecord(int tempoOttenuto, int recordAttuale) {
    return recordAttuale == 0 || tempoOttenuto < recordAttuale;
  }
};

VC_RECORD(RisultatiRace, tempoOttenuto, isRecord, giorno, recordAttuale)

}  // namespace vc
