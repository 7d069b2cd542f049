// Which of the climber's two hands. The value is stored with skins and shop
// slots, so it never changes.
#pragma once

#include <cstdint>

namespace vc {

enum class TipoMano : int32_t { Sinistra = 0, Destra = 1 };

class ExtensionMethodMano {
 public:
  ExtensionMethodMano() = delete;
  static bool IsDestra(TipoMano tipo) { return tipo == TipoMano::Destra; }
  // (sic) the established name of the left-hand test.
  static bool IsSinsitra(TipoMano tipo) { return tipo == TipoMano::Sinistra; }
};

}  // namespace vc
