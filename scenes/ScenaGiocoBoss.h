// The pieces of the play scene that belong to boss fights and level
// modifiers: the boss with its right hand (the left is made when a fight
// starts), the climber's launcher controller and its two missile pools, the
// drowsy eyelid overlay and the tilted-camera node, wired to the level
// controller and the climber. All of them sleep until a level switches them on.
#pragma once

#include "bosses/ParametriDifficoltaBoss.h"

namespace vc {

class ControllerCamera;
class ControllerLivello;
class Giocatore;

class ScenaGiocoBoss {
 public:
  ScenaGiocoBoss() = delete;

  static constexpr int numeroMissili = 8;  // per launcher

  static void Costruisci(ControllerLivello* controller, Giocatore* giocatore, ControllerCamera* camera);
  // The limits of every boss; a level's difficulty picks the point between them.
  static ParametriDifficoltaBoss Parametri();
};

}  // namespace vc
