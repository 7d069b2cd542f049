/*
 * Checks an environment value against the known range and turns it into its name.
 */
#include "core/Ambientazione.h"

#include <array>

namespace vc {

bool IsAmbientazioneValida(Ambientazione a) {
  auto v = static_cast<int32_t>(a);
  return v >= 0 && v < numeroAmbientazioni;
}

std::string NomeAmbientazione(Ambientazione a) {
  static constexpr std::array<const char*, numeroAmbientazioni> nomi = {
      "Cielo", "Spooky", "Pirati", "Ghiaccio", "Sottacqua", "Matrix", "Fantasy", "Egitto", "Cina", "Spazio"};
  // Must precede the lookup: 10 would index past the table, and comes back as "10" instead.
  if (!IsAmbientazioneValida(a)) return std::to_string(static_cast<int32_t>(a));
  return nomi[static_cast<size_t>(a)];
}

}  // namespace vc
