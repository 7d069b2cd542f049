// TemplateCanvasShare: builds the end-of-run overlay (CanvasSharePartita)
// into the play scene — a canvas of its own over the HUD and its faders and
// under the menus, switched off until the run ends: the game's name across
// the top and, low on the screen, a tilted card with the mode's icon on a
// disc of its colour, the title, the score in the bold face with a shadow
// and the date stamp in a camera's orange. Sized for the recorded clip,
// where the screen shrinks to 180 pixels across.
#pragma once

namespace vc {

class CanvasSharePartita;

class TemplateCanvasShare {
 public:
  TemplateCanvasShare() = delete;

  static constexpr int ordine = 5;  // over the HUD (0), under the menu screens (10)

  static CanvasSharePartita* Costruisci();
};

}  // namespace vc
