/*
 * Drives both scale animations of a piston from one flag and one phase; either script may be
 * absent.
 */
#include "ladder/StantuffoPioloMobile.h"

#include "framework/Scala.h"

#include <cmath>

namespace vc {

void StantuffoPioloMobile::SetMovimento(bool valore) {
  movimento = valore;
  if (scriptMovimentoPiolo) scriptMovimentoPiolo->SetIsPlaying(valore);
  if (scriptMovimentoStantuffo) scriptMovimentoStantuffo->SetIsPlaying(valore);
}

void StantuffoPioloMobile::SetFase(float f) {
  fase = f;
  if (scriptMovimentoPiolo) scriptMovimentoPiolo->offsetAnimazione = f;
  if (scriptMovimentoStantuffo) {
    // Dropping the whole part keeps the offset below 1: f = 0.75 gives 1.25, then 0.25, half a
    // cycle away from the rung.
    float rod = f + 0.5f;
    scriptMovimentoStantuffo->offsetAnimazione = rod - std::floor(rod);
    if (!scriptMovimentoStantuffo->eventiAnimazione.empty())
      scriptMovimentoStantuffo->eventiAnimazione.front().percentualeProgresso = f;
  }
}

}  // namespace vc
