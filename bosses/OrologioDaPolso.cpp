/*
 * Each call has an empty body, so driving the watch changes no face, digits, pulse or sound.
 */
#include "bosses/OrologioDaPolso.h"

namespace vc {

void OrologioDaPolso::Attiva(TipoMano, float, TipoOrologio, const std::string&) {}
void OrologioDaPolso::Scompari() {}
void OrologioDaPolso::SetScritta(const std::string&) {}
void OrologioDaPolso::SetVelocitaEsplosivi(float) {}
void OrologioDaPolso::FadeOutMiccia() {}

}  // namespace vc
