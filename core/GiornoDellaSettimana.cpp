/*
 * Names a weekday and finds today's from the system clock in local time.
 */
#include "core/GiornoDellaSettimana.h"

#include <array>
#include <ctime>

namespace vc {

std::string NomeGiornoDellaSettimana(GiornoDellaSettimana giorno) {
  static constexpr std::array<const char*, 7> nomi = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                                                      "Venerdi", "Sabato",  "Domenica"};
  auto v = static_cast<int32_t>(giorno);
  return v >= 0 && v < 7 ? std::string(nomi[static_cast<size_t>(v)]) : std::to_string(v);
}

GiornoDellaSettimana Oggi() {
  std::time_t adesso = std::time(nullptr);
  std::tm locale{};
  // Fills the caller's own struct, not a shared static buffer. Below, adding 6 instead of
  // subtracting 1 keeps Sunday from becoming -1: 0 gives 6, and Monday's 1 gives 0.
  localtime_r(&adesso, &locale);
  // tm_wday counts from Sunday = 0; the week here starts on Monday.
  return static_cast<GiornoDellaSettimana>((locale.tm_wday + 6) % 7);
}

}  // namespace vc
