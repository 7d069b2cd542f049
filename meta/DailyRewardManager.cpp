#include "meta/DailyRewardManager.h"

#include "core/IControllerGioco.h"
#include "engine/Log.h"

namespace vc {

void DailyRewardManager::ControllaDailyReward(EventoDailyReward, int) {}  // filled by the daily rewards work
void DailyRewardManager::AggiornaDailyReward() {}                          // filled by the daily rewards work
void DailyRewardManager::CompletaDailyReward(EventoDailyReward) {}        // filled by the daily rewards work

void DailyRewardManager::RitiraDiamanteDailyReward(Modalita modalita) {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) {
    Debug::LogWarning("DailyRewardManager: nessun Controller, il diamante resta da ritirare");
    return;
  }
  SalvataggioVerticora& salvataggio = controller->Salvataggio();
  ProgressoDailyReward& daily = salvataggio.dailyReward;
  StatoDailyReward& stato = modalita == Modalita::Arcade ? daily.arcade : modalita == Modalita::Race ? daily.race : daily.story;
  // Only a waiting diamond can be collected: a second press must not credit another.
  if (stato != StatoDailyReward::DaRitirareDiamante) return;
  stato = StatoDailyReward::Completata;
  salvataggio.diamanti += 1;
  controller->Salva(true);
}

void DailyRewardManager::ImpostaModaleDaily(Modale*, Modalita) {}  // filled by the daily rewards work

}  // namespace vc
