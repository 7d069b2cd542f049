// MenuAchievement: the game's own list of achievements (it works offline):
// how many are completed, then each one's title and what completes it, a
// star for those completed and a padlock for the others; a button opens the
// platform's achievements screen.
#pragma once

#include "menus/MenuInterfaccia.h"

namespace vc {

class RectTransform;
class Text;

class MenuAchievement : public MenuInterfaccia {
 public:
  RectTransform* lista = nullptr;  // the scrolling list's content
  Text* scrittaConteggio = nullptr;
  float altezzaRiga = 190.0f;
  int completati = 0;  // shown (tests)

  void OnCreazione() override;
  void RiempiLista();
  void MostraPiattaforma();
};

}  // namespace vc
