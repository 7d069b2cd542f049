// MenuArcade: the Arcade start screen — the best distance and the play button.
#pragma once

#include "menus/MenuInterfaccia.h"

namespace vc {

class Text;

class MenuArcade : public MenuInterfaccia {
 public:
  Text* scrittaPunteggio = nullptr;

  void OnCreazione() override;
  void PremiPulsantePlay();
};

}  // namespace vc
