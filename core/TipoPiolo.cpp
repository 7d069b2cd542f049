/*
 * Turns a rung kind into its name through a table indexed by the enum value.
 */
#include "core/TipoPiolo.h"

#include <array>
#include <string_view>

namespace vc {

std::string NomeTipoPiolo(TipoPiolo tipo) {
  static constexpr std::array<std::string_view, 15> kNomi = {
      "Nessuno",   "Normale", "Mezzo", "Elettrico",     "Spezzato",  "Incandescente",
      "Mobile",    "Ghiacciato", "Salterino", "Razzo", "Ghost",     "Magnetico",
      "Teletrasporto", "Invertito", "Spinato"};
  const auto valore = static_cast<int32_t>(tipo);
  // Both bounds are checked before indexing, so 14 gives "Spinato" while 15 and −1 come back as
  // "15" and "-1".
  if (valore >= 0 && valore < static_cast<int32_t>(kNomi.size())) return std::string(kNomi[valore]);
  return std::to_string(valore);
}

}  // namespace vc
