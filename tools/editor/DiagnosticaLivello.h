// DiagnosticaLivello: what the editor's diagnostics key reports about a map,
// computed on the records alone (no scene): the rungs of each kind, the best
// score a climb can make (the builder's CalcolaPunteggioMassimo over the same
// map), the scattered rungs that break the placement rules the generator
// keeps, and whether the top slot — where the finish line stands — is empty.
#pragma once

#include "ladder/DatiPiolo.h"

#include <array>
#include <string>
#include <vector>

namespace vc {

struct DiagnosticaLivello {
  std::array<int, 15> pioliPerTipo{};  // indexed by TipoPiolo; Nessuno counts the empty slots
  int punteggioMassimo = -1;           // rungs found − teleport rungs − 1
  std::vector<int> slotFuoriRegola;    // slots (1 = map entry 0) of rungs that break a placement rule
  bool cimaVuota = false;              // the top slot holds no rung: the level cannot be won

  // The diagnostics of `mappa` (entry i at slot i + 1).
  static DiagnosticaLivello Calcola(const std::vector<DatiPiolo>& mappa);
  // A few short lines for the screen: counts, score, rule breaks, empty top.
  std::string Testo() const;
};

}  // namespace vc
