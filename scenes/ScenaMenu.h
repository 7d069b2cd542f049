// The menu scene "Menu": the menus' camera and background, and the first
// screen (the main menu, "Menu/MENU_MAIN") built switched off and handed to
// the game controller as its `menuIniziale`: the controller switches it on
// when start-up or the scene change is over. Without a game controller the
// first screen is switched on at once. Screens opened later come from their
// templates through the menu router.
#pragma once

namespace vc {

class GameObject;

class ScenaMenu {
 public:
  ScenaMenu() = delete;

  static constexpr const char* nome = "Menu";

  // Registers the scene and the screens' templates.
  static void Registra();
  // Builds the scene into the current one (what loading "Menu" does); the first screen or null.
  static GameObject* Costruisci();
};

}  // namespace vc
