// The slot range of one generated block. The caller keeps it to remove the
// block's rungs later: every slot from indiceIniziale to indiceFinale − 1.
#pragma once

#include "engine/Json.h"

namespace vc {

class BloccoLivello {
 public:
  int indiceIniziale = 0;  // the slot just below the block's first rung (where it was generated)
  int indiceFinale = 0;    // the slot of the block's last rung

  BloccoLivello() = default;
  BloccoLivello(int iniziale, int finale) : indiceIniziale(iniziale), indiceFinale(finale) {}

  friend bool operator==(const BloccoLivello&, const BloccoLivello&) = default;
};

VC_RECORD(BloccoLivello, indiceIniziale, indiceFinale)

}  // namespace vc
