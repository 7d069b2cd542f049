// ElementoCarosello: the base of every card a GestoreCarosello moves (the
// story levels, the main menu's destinations, the collection's skins). The
// carousel tells a card when it comes into focus at the centre and when it
// leaves it; a card type reacts in FocusElemento / UnfocusElemento.
#pragma once

#include "engine/Component.h"

namespace vc {

class ElementoCarosello : public Component {
 public:
  bool isInFocus = false;
  bool wasInFocus = false;

  // parametroUno: the card was brought to the centre by the player (not the carousel's first focus).
  virtual void FocusElemento(bool parametroUno = false);
  virtual void UnfocusElemento(bool parametroUno = false);

  // Records the change and calls FocusElemento / UnfocusElemento on a change only.
  void SetFocus(bool valore, bool parametroUno = false);
};

}  // namespace vc
