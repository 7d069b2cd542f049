// The three things a boss hand can do on its turn.
#pragma once

#include <cstdint>

namespace vc {

enum class TipoAzioneBoss : int32_t { Spara = 0, Tappa = 1, Aspetta = 2 };

}  // namespace vc
