// BloccoDescrizioneMano: a hand skin's name, rarity and side, under a stripe
// in the rarity's colour with one to four stars (the shop's new hand, the
// collection's focused card).
#pragma once

#include "core/Rarita.h"
#include "core/Skin.h"
#include "core/TipoMano.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace vc {

class Image;
class Text;

class BloccoDescrizioneMano : public Component {
 public:
  Text* scrittaRarita = nullptr;
  Text* scrittaNomeMano = nullptr;
  Text* scrittaDirezione = nullptr;
  Image* fasciaColorata = nullptr;
  std::vector<GameObject*> stelline;  // one per rarity (1 … 4 stars)

  void Imposta(Skin skin, TipoMano tipo);

  static Color ColoreRarita(Rarita rarita);
  // "Testi/Rarita/0" … in the device's language.
  static std::string NomeRarita(Rarita rarita);
};

}  // namespace vc
