// The editor mode's scene "Editor": the ladder builder with the play scene's
// rung templates, poles, finish line and environment looks, but no climber
// and no level controller; the editor camera and cursor frame (VistaEditor),
// the keys and mouse (TastieraEditor), the session that holds the level
// (SessioneEditor) and the overlay with the help line.
#pragma once

#include "engine/KeyCode.h"

#include <string>
#include <vector>

namespace vc {

class SessioneEditor;

struct OpzioniEditor {
  std::string livello;                    // number, name or JSON file; "" for an empty ladder
  std::string salvaIn;                    // "" saves to the level's own file
  std::vector<std::string> descrizioni;   // block description files for the generate key
  std::vector<KeyCode> tasti;             // pressed once the editor is open
  std::vector<bool> tastiConShift;        // parallel to tasti
};

class ScenaEditor {
 public:
  ScenaEditor() = delete;

  static constexpr const char* nome = "Editor";

  // Registers the scene with these options (and the play scene's templates it builds from).
  static void Registra(const OpzioniEditor& opzioni);
  // Builds the scene's objects into the current scene and opens the level.
  static SessioneEditor* Costruisci(const OpzioniEditor& opzioni);
};

}  // namespace vc
