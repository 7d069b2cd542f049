#include "meta/DailyRewardManager.h"

#include "shell/Controller.h"

namespace vc {

void DailyRewardManager::ControllaDailyReward(EventoDailyReward, int) {}  // filled by the daily rewards work
void DailyRewardManager::AggiornaDailyReward() {}                          // filled by the daily rewards work
void DailyRewardManager::CompletaDailyReward(EventoDailyReward) {}        // filled by the daily rewards work

void DailyRewardManager::RitiraDiamanteDailyReward(Modalita modalita) {
  Controller* controller = Controller::Instance();
  ProgressoDailyReward& daily = controller->salvataggio.dailyReward;
  StatoDailyReward& stato = modalita == Modalita::Arcade ? daily.arcade : modalita == Modalita::Race ? daily.race : daily.story;
  // Only a waiting diamond can be collected: a second press must not credit another.
  if (stato != StatoDailyReward::DaRitirareDiamante) return;
  stato = StatoDailyReward::Completata;
  controller->salvataggio.diamanti += 1;
  controller->Salva(true);
}

void DailyRewardManager::ImpostaModaleDaily(Modale*, Modalita) {}  // filled by the daily rewards work

}  // namespace vc
