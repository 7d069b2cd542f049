// Registers every scene builder and template of the game with the engine.
// Called once, by the backend through the app's description, before the first
// scene loads. (Registration is
// explicit: static initialisers in static libraries are dropped by the linker.)
#pragma once

namespace vc {

void RegisterAllScenes();

}  // namespace vc
