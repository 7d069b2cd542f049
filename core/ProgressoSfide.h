// The save record's parts for the daily Arcade challenge and the race ghosts.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace vc {

// The daily challenge's best distance on one UTC day (core/SfidaArcade).
class RecordSfidaGiornaliera {
 public:
  int64_t giorno = 0;  // days since 1970-01-01, UTC
  int32_t metri = 0;
};

// A weekday's best race as a ghost: the hands' positions and poses every
// `passoCentesimi` of the race clock, packed by play/RegistrazioneFantasma
// (a few KB of Base64). An empty ghost (tempo 0) is none.
class FantasmaRace {
 public:
  int32_t tempo = 0;           // the race's time, hundredths of a second
  int32_t passoCentesimi = 0;  // hundredths between two samples
  std::string campioni;
};

VC_RECORD(RecordSfidaGiornaliera, giorno, metri)
VC_RECORD(FantasmaRace, tempo, passoCentesimi, campioni)

}  // namespace vc
