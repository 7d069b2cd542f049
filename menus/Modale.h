// Modale: a modal dialog of the menus. Only the calls the round buttons make exist so far; the menu screens work fills it in.
#pragma once

#include "engine/Component.h"

namespace vc {

class Modale : public Component {
 public:
  void ImpostaModale();  // fills it from its data asset: filled by the menu screens work
  void Apri();           // opens it: filled by the menu screens work
};

}  // namespace vc
