// Registers every scene builder and template of the game with the engine.
// Called once, by the backend through the app's description, before the first
// scene loads. (Registration is
// explicit: static initialisers in static libraries are dropped by the linker.)
#pragma once

namespace vc {

void RegisterAllScenes();

// The game controller and the options manager, kept across scene loads: the
// controller loads the player's save and chooses it against the cloud copy
// (Controller::salvataggioDisattivato keeps it off the disk), then plays the
// stand-alone play scene's mode and level. Nothing happens when it exists.
void StartGameController();

// The game controller of the app's own start: the loading curtain as splash, the
// record, the menu router, toasts, then the first screen of the "Menu" scene
// after a second. Nothing happens when a controller exists.
void StartShell();

}  // namespace vc
