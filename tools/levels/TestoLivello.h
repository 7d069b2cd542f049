// TestoLivello: a level asset written as the JSON text the game reads back
// (Livello's own record form), laid out for people: the settings as usual,
// then the map one rung per line, lowest first.
#pragma once

#include <string>

namespace vc {

class Livello;

std::string TestoLivello(const Livello& livello);
// Writes the text to `percorso` (whole file, atomically); false (logged) on failure.
bool SalvaLivello(const Livello& livello, const std::string& percorso);

}  // namespace vc
