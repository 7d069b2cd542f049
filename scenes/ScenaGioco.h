// The play scene "Gioco", stand-alone: the level controller with its ladder
// builder and scenery containers, the climber with its right hand (the left
// is cloned from the same template when the climber starts), the camera rig,
// the HUD and the play area that turns touches into the climber's commands.
// With no game controller present the scene plays the level set here (by
// default "Livelli/Livello_1") in Story mode; the ladder is built by the
// level controller when the scene starts.
#pragma once

#include "core/Modalita.h"

#include <memory>

namespace vc {

class ControllerLivello;
class Livello;
struct Template;

class ScenaGioco {
 public:
  ScenaGioco() = delete;

  static constexpr const char* nome = "Gioco";
  static constexpr int layerAreaDiGioco = 9;  // the play area's touch collider, seen only by its own rays

  // Registers the scene, the rung templates and the hand template.
  static void Registra();
  // The level the stand-alone scene plays; null goes back to "Livelli/Livello_1".
  static void SetLivello(std::shared_ptr<Livello> livello);
  static std::shared_ptr<Livello> GetLivello();
  // The mode the stand-alone scene plays (Story by default); a game controller's mode overrides it.
  static void SetModalita(Modalita modalita);
  static Modalita GetModalita();
  // Builds the scene's objects into the current scene (what loading "Gioco" does).
  static ControllerLivello* Costruisci();
  // The hand template ("Mani/Mano"), registered on first use.
  static const Template* TemplateMano();
};

}  // namespace vc
