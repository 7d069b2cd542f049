// DatiSchedaCaroselloMain: one destination card of the main menu — its icon,
// its label (a text resource), the screen it opens, whether that screen waits
// for the main menu to leave, the stars that unlock it and its colour. The
// main menu's cards, in carousel order, are Carte(); the story result screen
// reads the same list to tell when a card has just unlocked.
#pragma once

#include "core/TipoMenu.h"
#include "engine/Math.h"
#include "menus/IconeMenu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

class DatiSchedaCaroselloMain {
 public:
  TipoIcona icona = TipoIcona::Stella;
  std::string scritta;  // text resource, "Testi/Menu/Storia"
  TipoMenu destinazione = TipoMenu::Story;
  bool aspettaCheSiaUscito = false;
  int32_t stelleNecessarie = 0;
  Color colore = Color::White();

  static const std::vector<DatiSchedaCaroselloMain>& Carte();
};

}  // namespace vc
