// How the climber died: a fall or an explosion. The numbers are part of the game's data.
#pragma once

#include <cstdint>

namespace vc {

enum class TipoMorte : int32_t { Caduta = 0, Esploso = 1 };

}  // namespace vc
