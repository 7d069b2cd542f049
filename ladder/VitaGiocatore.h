// VitaGiocatore: the climber's death, respawn and victory. A death stops the
// combo and the obstacles, shakes the camera, counts the fall or explosion,
// then (after 1 s for an explosion) the hands fall and the level controller
// is told. The respawn puts the hands back on their last rungs — the
// penultimate ones when a last rung is unsafe, or beyond a rocket's whole
// stretch — with a flight of impostazioniMano.velocitaRinascita seconds. The
// victory completes the combo (its value stays on show), hops, and tells the
// level controller a second later. The flags (isMorto, vinto, canTap) are the
// climber's.
#pragma once

#include "core/CausaMorte.h"
#include "engine/Routine.h"
#include "ladder/TipiGiocatore.h"

#include <optional>

namespace vc {

class Giocatore;

class VitaGiocatore {
 public:
  explicit VitaGiocatore(Giocatore& giocatore) : g_(giocatore) {}

  // `causa` when the caller knows it; else it is told from the kind and a recent shock.
  void Muori(TipoMorte tipoMorte, std::optional<CausaMorte> causa = std::nullopt);
  void Esplodi(bool usaParticelleGiocatore, bool togliOrologio, bool suono);
  void Rinasci();
  void Vittoria();

 private:
  Routine RoutineMorte(TipoMorte tipoMorte);
  Routine RoutineRinascita();
  Routine RoutineVittoria();

  Giocatore& g_;
};

}  // namespace vc
