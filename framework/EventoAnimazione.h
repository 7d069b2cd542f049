// EventoAnimazione: a point of a procedural motion cycle (0 … 1) at which an
// event list fires as the cycle passes it.
#pragma once

#include "engine/EventList.h"

namespace vc {

class EventoAnimazione {
 public:
  float percentualeProgresso = 0.0f;  // the point of the cycle, 0 … 1
  EventList<> evento;
};

}  // namespace vc
