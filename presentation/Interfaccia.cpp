#include "presentation/Interfaccia.h"

namespace vc {

void Interfaccia::EseguiCombo() {}
void Interfaccia::ScriviCombo(int) {}
void Interfaccia::AggiornaBarraCombo(float) {}
void Interfaccia::AggiornaParticelleRageMode(float) {}
void Interfaccia::ScompariGruppoCombo(bool) {}
void Interfaccia::EntraInRageMode() {}
void Interfaccia::InterrompiRageMode() {}
void Interfaccia::Inizializza(bool) {}
void Interfaccia::Muori() {}
void Interfaccia::Vinto() {}
void Interfaccia::Rinasci() {}

}  // namespace vc
