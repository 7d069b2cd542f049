#include "shell/Controller.h"

namespace vc {

void Controller::Salva(bool) {}
// Filled by the game controller and save data work.
int Controller::GetNumeroLivello(const Livello*, bool) const { return 0; }
void Controller::AggiungiTempoDiGioco(float, Modalita) {}
void Controller::AumentaMortiProgressoLivello(const Livello*) {}
void Controller::CambiaScena(TipoMenu) {}
void Controller::CaricaLivello(const std::string&, Modalita) {}

}  // namespace vc
