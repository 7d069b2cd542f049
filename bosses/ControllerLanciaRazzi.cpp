/*
 * Set-up does nothing, and Spara answers that no missile left.
 */
#include "bosses/ControllerLanciaRazzi.h"

namespace vc {

void ControllerLanciaRazzi::Inizializza(Giocatore*) {}
bool ControllerLanciaRazzi::Spara(Direzione) { return false; }

}  // namespace vc
