/*
 * Holds the one registered function that finds the game controller, and calls it afresh on every
 * Attivo.
 */
#include "core/IControllerGioco.h"

namespace vc {

namespace {
IControllerGioco::Fornitore fornitore_ = nullptr;
}  // namespace

IControllerGioco* IControllerGioco::Attivo() { return fornitore_ ? fornitore_() : nullptr; }

void IControllerGioco::ImpostaFornitore(Fornitore fornitore) { fornitore_ = fornitore; }

}  // namespace vc
