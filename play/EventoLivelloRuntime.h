// The run-time copy of a level event: the same rung and name, plus whether it
// has fired in this level run (an event fires at most once).
#pragma once

#include "ladder/EventoLivello.h"

#include <string>

namespace vc {

class EventoLivelloRuntime {
 public:
  bool isConsumato = false;
  int piolo = 0;
  std::string nomeEvento;

  EventoLivelloRuntime() = default;
  explicit EventoLivelloRuntime(const EventoLivello& evento) : piolo(evento.piolo), nomeEvento(evento.nomeEvento) {}
};

}  // namespace vc
