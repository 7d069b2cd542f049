/*
 * Checks skin numbers and looks up their names, with the range check guarding the table index.
 */
#include "core/Skin.h"

namespace vc {

namespace {
// Indexed by the Skin value, so the order must follow the enumeration.
constexpr std::string_view kNomi[kNumeroSkin] = {
    "Normale", "Punk",  "Scheletro",  "Carcerato", "Topolino", "Palombaro",
    "Rana",    "Robot", "Inuit",      "Tentacolo", "Pirata",   "Mummia",
    "Astronauta", "Mozzata", "Homer", "Ape",       "Armatura", "Motociclista",
};
}  // namespace

bool IsSkinValida(Skin skin) {
  const int n = static_cast<int>(skin);
  return n >= 0 && n < kNumeroSkin;
}

std::string_view NomeSkin(Skin skin) { return IsSkinValida(skin) ? kNomi[static_cast<int>(skin)] : std::string_view(); }

}  // namespace vc
