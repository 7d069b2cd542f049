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

}  // namespace vc
