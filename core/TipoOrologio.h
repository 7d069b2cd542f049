// The three faces of the wrist watch: the race chronometer, the bomb with its
// dynamite and the boss fight's rocket launcher.
#pragma once

#include <cstdint>

namespace vc {

enum class TipoOrologio : int32_t { Cronometro = 0, Esplosivo = 1, Lanciarazzi = 2 };

}  // namespace vc
