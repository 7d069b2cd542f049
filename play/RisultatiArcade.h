// RisultatiArcade: the outcome of an Arcade run, read by the post-arcade screen.
#pragma once

#include "core/RisultatoArcade.h"
#include "engine/Json.h"

#include <cstdint>

namespace vc {

class RisultatiArcade {
 public:
  RisultatoArcade risultato = RisultatoArcade::Normal;
  int metriPercorsi = 0;  // the run's distance
  int recordAttuale = 0;  // metres: the record after this run
  uint32_t seme = 0;      // the run's seed: a challenge link starts a friend on the same ladder
  bool isSfidaGiornaliera = false;  // the seed was the day's challenge
  int recordSfidaGiornaliera = 0;   // metres: the day's challenge best after this run

  RisultatiArcade() = default;
  RisultatiArcade(int record, int metri, RisultatoArcade esito)
      : risultato(esito), metriPercorsi(metri), recordAttuale(record) {}
};

VC_RECORD(RisultatiArcade, risultato, metriPercorsi, recordAttuale, seme, isSfidaGiornaliera, recordSfidaGiornaliera)

}  // namespace vc
