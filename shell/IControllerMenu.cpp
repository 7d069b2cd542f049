/*
 * Holds one function pointer that supplies the menu router on demand; Attivo gives null until it
 * is set.
 */
#include "shell/IControllerMenu.h"

namespace vc {

namespace {
IControllerMenu::Fornitore fornitore_ = nullptr;
}  // namespace

IControllerMenu* IControllerMenu::Attivo() { return fornitore_ ? fornitore_() : nullptr; }

void IControllerMenu::ImpostaFornitore(Fornitore fornitore) { fornitore_ = fornitore; }

}  // namespace vc
