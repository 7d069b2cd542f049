#include "shell/Controller.h"

namespace vc {

void Controller::Salva(bool) {}
// Filled by the game controller and save data work.
int Controller::GetNumeroLivello(const Livello*, bool) const { return 0; }
void Controller::AggiungiTempoDiGioco(float, Modalita) {}
void Controller::AumentaMortiProgressoLivello(const Livello*) {}
void Controller::SalvaProgressoLivello(const Livello*, int) {}
void Controller::CambiaScena(TipoMenu) {}
void Controller::CaricaLivello(const std::string&, Modalita) {}
// Filled by the game services work.
void Controller::SubmitRecordArcadeOnline() {}
void Controller::SubmitRecordStoryOnline() {}
void Controller::SubmitRecordRaceOnline(int) {}

RisultatoArcade Controller::NuovoPunteggioArcade(int metriPercorsi) const {
  // Only a distance beyond the record is new; an equal one is not.
  return metriPercorsi > salvataggio.recordArcade ? RisultatoArcade::NewRecord : RisultatoArcade::Normal;
}

}  // namespace vc
