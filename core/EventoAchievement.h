// The play events that achievements are matched against. The numbers are
// authored into the achievement assets, so they never change.
#pragma once

#include <cstdint>

namespace vc {

enum class EventoAchievement : int32_t {
  LivelloCompletato = 0,
  PioloScalato = 1,
  Esploso = 2,
  Elettrizzato = 3,
  Teletrasportato = 4,
  Caduto = 5,
  ComboCompletata = 6,
  ArcadeMorto = 7,
  StoriaCompletata = 8,
  ManoSbloccata = 9,
  ManiCompletate = 10,
  ManiDestreCompletate = 11,
  ManiSinistreCompletate = 12,
  GaraCompletata = 13,
  GareCompletateTutte = 14,
};

}  // namespace vc
