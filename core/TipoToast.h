// Where a toast slides in: at the top or at the bottom of the screen.
#pragma once

#include <cstdint>

namespace vc {

enum class TipoToast : int32_t { Alto = 0, Basso = 1 };

}  // namespace vc
