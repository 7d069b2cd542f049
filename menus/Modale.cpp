/*
 * Gives the dialog's two calls empty bodies, so buttons can already call them.
 */
#include "menus/Modale.h"

namespace vc {

void Modale::ImpostaModale() {}
void Modale::Apri() {}

}  // namespace vc
