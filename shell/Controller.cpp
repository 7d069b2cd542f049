#include "shell/Controller.h"

#include "meta/AchievementManager.h"
#include "meta/DailyRewardManager.h"

namespace vc {

namespace {
IControllerGioco* ControllerAttivo() { return Controller::IsCreato() ? Controller::Instance() : nullptr; }
}  // namespace

Controller::Controller() {
  IControllerGioco::ImpostaFornitore(&ControllerAttivo);
  // The managers are looked up when an event arrives: they may be set after the controller wakes.
  eventiAchievement.achievement.AddPersistent([this](EventoAchievement evento, int valore) {
    if (achievementManager) achievementManager->ControllaAchievement(evento, valore);
  });
  eventiAchievement.dailyReward.AddPersistent([this](EventoDailyReward evento, int valore) {
    if (dailyRewardManager) dailyRewardManager->ControllaDailyReward(evento, valore);
  });
  eventiAchievement.dailyRewardCompleto.AddPersistent([this](EventoDailyReward evento) {
    if (dailyRewardManager) dailyRewardManager->CompletaDailyReward(evento);
  });
}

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
