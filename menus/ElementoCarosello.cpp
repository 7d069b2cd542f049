/*
 * The focus hooks do nothing unless a card type overrides them; SetFocus calls one only when the
 * flag flips.
 */
#include "menus/ElementoCarosello.h"

namespace vc {

void ElementoCarosello::FocusElemento(bool) {}
void ElementoCarosello::UnfocusElemento(bool) {}

void ElementoCarosello::SetFocus(bool valore, bool parametroUno) {
  wasInFocus = isInFocus;
  isInFocus = valore;
  if (!wasInFocus && isInFocus) FocusElemento(parametroUno);
  else if (wasInFocus && !isInFocus) UnfocusElemento(parametroUno);
}

}  // namespace vc
