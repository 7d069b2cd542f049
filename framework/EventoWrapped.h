// EventoWrapped: an event list whose callbacks are either part of the
// authored wiring (AddPersistent: what a designer set on the component) or
// added by code at run time (Add). Some notifications fire only when authored
// callbacks exist, so the two are told apart.
#pragma once

#include "engine/EventList.h"

namespace vc {

class EventoWrapped {
 public:
  using Id = EventList<>::Id;

  Id AddPersistent(EventList<>::Callback cb) { return evento.AddPersistent(std::move(cb)); }
  Id Add(EventList<>::Callback cb) { return evento.Add(std::move(cb)); }
  bool Remove(Id id) { return evento.Remove(id); }
  void Invoke() { evento.Invoke(); }

  int NumeroCallbackRuntime() const { return evento.RuntimeCount(); }
  bool HasCallbackEditor() const { return evento.Count() > evento.RuntimeCount(); }
  bool HasCallback() const { return !evento.Empty(); }

  EventList<> evento;
};

}  // namespace vc
