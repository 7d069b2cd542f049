// RisultatiArcade: the outcome of an Arcade run, read by the post-arcade screen.
#pragma once

#include "core/RisultatoArcade.h"
#include "engine/Json.h"

namespace vc {

class RisultatiArcade {
 public:
  RisultatoArcade risultato = RisultatoArcade::Normal;
  int metriPercorsi = 0;  // the run's distance
  int recordAttuale = 0;  // metres: the record after this run

  RisultatiArcade() = default;
  RisultatiArcade(int record, int metri, RisultatoArcade esito)
      : risultato(esito), metriPercorsi(metri), recordAttuale(record) {}
};

VC_RECORD(RisultatiArcade, risultato, metriPercorsi, recordAttuale)

}  // namespace vc
