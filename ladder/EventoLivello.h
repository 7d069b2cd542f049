// A scripted level event: once the climber reaches rung `piolo`, the level
// controller runs its operation named `nomeEvento`.
#pragma once

#include "engine/Json.h"

#include <string>

namespace vc {

class EventoLivello {
 public:
  int piolo = 0;           // the rung number at which it fires
  std::string nomeEvento;  // the name of a parameterless level-controller operation

  friend bool operator==(const EventoLivello&, const EventoLivello&) = default;
};

VC_RECORD(EventoLivello, piolo, nomeEvento)

}  // namespace vc
