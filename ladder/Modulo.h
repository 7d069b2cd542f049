// Modulo: the base of the rung behaviour modules. A rung template carries the
// module of its own kind; the rung (Piolo) initialises it when the builder
// creates the rung and drives its per-frame step, so modules never tick on
// their own.
#pragma once

#include "engine/Component.h"

namespace vc {

class Piolo;

class Modulo : public Component {
 public:
  Piolo* pioloDiAppartenenza = nullptr;  // the owning rung (same object tree)

  // Stores the owner; the kind's modules then set up their look from the rung record.
  virtual void Inizializza(Piolo* piolo) { pioloDiAppartenenza = piolo; }
  // The module's share of the rung's frame update (empty unless the kind needs one).
  virtual void Aggiorna() {}
};

}  // namespace vc
