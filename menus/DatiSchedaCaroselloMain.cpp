/*
 * Builds the main menu's card table once, on the first call, and returns the same constant list
 * from then on, so references into it stay valid.
 */
#include "menus/DatiSchedaCaroselloMain.h"

#include "menus/KitMenu.h"

namespace vc {

const std::vector<DatiSchedaCaroselloMain>& DatiSchedaCaroselloMain::Carte() {
  // Each row fills the fields in their declared order, so reordering the members changes what the
  // rows mean. Only two rows need stars: 6 for Arcade, 12 for Race.
  static const std::vector<DatiSchedaCaroselloMain> carte = {
      {TipoIcona::Bandiera, "Testi/Menu/Storia", TipoMenu::Story, false, 0, KitMenu::Story()},
      {TipoIcona::Montagna, "Testi/Menu/Arcade", TipoMenu::Arcade, false, 6, KitMenu::Arcade()},
      {TipoIcona::Cronometro, "Testi/Race/Titolo", TipoMenu::Race, false, 12, KitMenu::Race()},
      {TipoIcona::Negozio, "Testi/Menu/Negozio", TipoMenu::Shop, false, 0, KitMenu::Negozio()},
      {TipoIcona::Collezione, "Testi/Menu/Collezione", TipoMenu::Collection, false, 0, Color::Rgb(255, 170, 30)},
      {TipoIcona::Coppa, "Testi/Menu/Classifiche", TipoMenu::Leaderboard, false, 0, Color::Rgb(60, 170, 240)},
      {TipoIcona::Medaglia, "Testi/Menu/Obiettivi", TipoMenu::Achievement, false, 0, Color::Rgb(236, 84, 84)},
      {TipoIcona::Ingranaggio, "Testi/Menu/Opzioni", TipoMenu::Options, false, 0, KitMenu::Opzioni()},
  };
  return carte;
}

}  // namespace vc
