// The pieces of the play scene that belong to the modes: the Arcade
// checkpoint balloon, the tutorial card, the race overlay and the 3-2-1
// countdown, built into the "Gioco" scene and wired to its level controller,
// and the six tutorial cards the controller opens (content/Resources/
// DatiTutorial, loaded once and kept for the life of the program).
#pragma once

#include <string>

namespace vc {

class ControllerLivello;
class DatiTutorial;

class ScenaGiocoModalita {
 public:
  ScenaGiocoModalita() = delete;

  // Builds the mode pieces into the current scene and sets the controller's references.
  static void Costruisci(ControllerLivello* controller);
  // A tutorial card by name ("TapToClimb"): null (logged once) when it cannot be read.
  static const DatiTutorial* Carta(const std::string& nome);
};

}  // namespace vc
