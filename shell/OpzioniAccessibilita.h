// OpzioniAccessibilita: reduced motion, colour-blind-safe rungs and larger
// HUD text ("OpzioniAccessibilita"), in a file of their own so the files an
// earlier version wrote read unchanged and an earlier version never meets
// a member it would drop. Vibration stays in OpzioniVarie.
#pragma once

#include "engine/Json.h"
#include "shell/Opzioni.h"

namespace vc {

class OpzioniAccessibilita : public Opzioni {
 public:
  static constexpr const char* chiave = "OpzioniAccessibilita";

  bool movimentoRidotto = false;  // no shakes, dolly zoom or flashes; shorter transitions
  bool pioliDaltonici = false;    // every dangerous rung also carries a mark of its own
  bool testoGrande = false;       // larger HUD text
};

VC_RECORD(OpzioniAccessibilita, movimentoRidotto, pioliDaltonici, testoGrande)

}  // namespace vc
