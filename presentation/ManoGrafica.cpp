#include "presentation/ManoGrafica.h"

namespace vc {

void ManoGrafica::Inizializza(Skin nuovaSkin) { skin = nuovaSkin; }
void ManoGrafica::SetStatoAnimazione(StatoAnimazione, bool) {}
void ManoGrafica::SetStatoAnimazione(StatoAnimazione, bool, float) {}
void ManoGrafica::SetAnimationSpeed(float) {}
void ManoGrafica::SetTriggerAnimazione(TriggerAnimazione) {}
void ManoGrafica::BloccaAnimazioni() {}
void ManoGrafica::SetBruciato(float, float) {}
void ManoGrafica::SetElettrizzato(bool) {}
void ManoGrafica::SetRageMode(bool) {}
void ManoGrafica::EvidenziaMano(float) {}
void ManoGrafica::AttivaOrologio(TipoMano, TipoOrologio, const std::string&) {}

}  // namespace vc
