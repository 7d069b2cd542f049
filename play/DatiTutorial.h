// DatiTutorial: the authored content of one tutorial card. Only the fields
// the level controller reads exist so far; the tutorial work fills in the
// sentence, the finger animation and the wait mode.
#pragma once

#include "ladder/DatiMosseConsentite.h"
#include "ladder/TipiGiocatore.h"

#include <vector>

namespace vc {

class DatiTutorial {
 public:
  std::vector<TipoComandoInput> comandoPerProseguire;  // the commands that close the card
  DatiMosseConsentite mosseConsentite;                 // allowed while the card is up, granted afterwards
};

}  // namespace vc
