// The hand skins. The number is stored in the save data and appears in the
// skin assets' names, so values never change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vc {

enum class Skin : int32_t {
  Normale = 0,
  Punk = 1,
  Scheletro = 2,
  Carcerato = 3,
  Topolino = 4,
  Palombaro = 5,
  Rana = 6,
  Robot = 7,
  Inuit = 8,
  Tentacolo = 9,
  Pirata = 10,
  Mummia = 11,
  Astronauta = 12,
  Mozzata = 13,
  Homer = 14,
  Ape = 15,
  Armatura = 16,
  Motociclista = 17,
};

inline constexpr int kNumeroSkin = 18;

// "Punk" for Skin::Punk; empty for a number outside the enumeration.
std::string_view NomeSkin(Skin skin);
bool IsSkinValida(Skin skin);

}  // namespace vc
