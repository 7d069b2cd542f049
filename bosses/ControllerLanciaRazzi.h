// ControllerLanciaRazzi: the climber's two wrist rocket launchers and their
// missile pools. A firing request picks the launcher of that side and its
// target: the lowest untargeted projectile of the facing boss hand, else the
// hand itself; a request on a plugged launcher makes it burst.
#pragma once

#include "ladder/ILanciaRazzi.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace vc {

class Boss;
class Giocatore;
class IBersaglioPerMissile;
class LanciaRazzi;
class ManoBoss;
class Missile;
class ParticleSystem;
class PoolSystem;

class ControllerLanciaRazzi : public ILanciaRazzi {
 public:
  // ---- configuration (scene-set) ----
  PoolSystem* poolMissiliSinistra = nullptr;
  PoolSystem* poolMissiliDestra = nullptr;
  ParticleSystem* particellaEsplosione = nullptr;
  Ref<Boss> boss;

  // ---- state ----
  LanciaRazzi* lanciaRazziDestra = nullptr;
  LanciaRazzi* lanciaRazziSinistra = nullptr;
  bool isInizializzando = false;
  bool inizializzato = false;
  Ref<Giocatore> giocatore;
  std::vector<Missile*> listaMissiliDestra;
  std::vector<Missile*> listaMissiliSinistra;

  void Inizializza(Giocatore* giocatore) override;
  bool Spara(Direzione lato) override;
  void LanciarazziEsploso();

  // The target of a shot at `mano`: its lowest live projectile not yet
  // targeted (the earlier in its list on a tie), else the hand itself.
  static IBersaglioPerMissile* ScegliBersaglio(ManoBoss* mano);

 private:
  Routine RoutineInizializza();
  Routine RoutineEsploso();
};

}  // namespace vc
