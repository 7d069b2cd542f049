// EventiLivello: the level's scripted events. A level carries two lists
// (fired after a grip, and every frame in Story); their run-time copies are
// the controller's eventiLivelloPiolo / eventiLivelloUpdate. An event whose
// rung the hands' midpoint has reached ((piolo − 1) × 10 units) runs once:
// it is marked consumed, then the parameterless operation it names is looked
// up in a fixed table of the controller's operations (or, with a dotted
// name, the builder's) and called.
#pragma once

#include <string>
#include <vector>

namespace vc {

class ControllerLivello;
class EventoLivelloRuntime;
class Livello;

class EventiLivello {
 public:
  explicit EventiLivello(ControllerLivello& livello) : livello_(livello) {}

  void Carica(const Livello* livello);
  // Fires every due event of the list, in order.
  void Esegui(std::vector<EventoLivelloRuntime>& eventi);
  void Chiama(EventoLivelloRuntime& evento);
  bool InvocaPerNome(const std::string& nome);
  static std::vector<std::string> NomiOperazioni();

 private:
  ControllerLivello& livello_;
};

}  // namespace vc
