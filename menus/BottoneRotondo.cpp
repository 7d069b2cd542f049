/*
 * Sets a round button's look when it starts and routes its tap according to tipoBottone. The daily
 * state is read from the save at each use and not kept here, so ImpostaDaily can be run again
 * after a claim to show the new state. The daily and shop paths need the Controller instance to
 * exist.
 */
#include "menus/BottoneRotondo.h"

#include "engine/GameObject.h"
#include "menus/Modale.h"
#include "meta/DailyRewardManager.h"
#include "meta/MobileServicesManager.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"
#include "shell/Controller.h"

namespace vc {

// The other kinds of button keep the badge as it was authored.
void BottoneRotondo::Start() {
  if (IsDailyReward()) ImpostaDaily();
  else if (IsShop()) ImpostaShop();
}

StatoDailyReward BottoneRotondo::StatoDaily() const {
  const ProgressoDailyReward& daily = Controller::Instance()->salvataggio.dailyReward;
  switch (modalita) {
    case Modalita::Arcade: return daily.arcade;
    case Modalita::Race: return daily.race;
    default: return daily.story;
  }
}

// A button without a badge is allowed; the call then does nothing.
void BottoneRotondo::SetNotifica(bool attiva) {
  if (badge) badge->SetActive(attiva);
}

void BottoneRotondo::ImpostaDaily() {
  switch (StatoDaily()) {
    case StatoDailyReward::Completata:
      SetNotifica(false);
      if (diamante) diamante->GetGameObject()->SetActive(false);
      if (sfondo) sfondo->SetColor(coloreSfondoGrayed);
      if (scrittaComeBackTomorrow) scrittaComeBackTomorrow->SetActive(true);
      break;
    case StatoDailyReward::DaRitirareDiamante:
      SetNotifica(true);
      break;
    case StatoDailyReward::DaFare:
      SetNotifica(true);
      if (diamante) diamante->SetColor(coloreDiamanteGrayed);
      break;
  }
}

// The dot shows as soon as the player owns at least one diamond.
void BottoneRotondo::ImpostaShop() { SetNotifica(Controller::Instance()->salvataggio.diamanti > 0); }

void BottoneRotondo::Premuto() {
  switch (tipoBottone) {
    case TipoBottone::Achievement:
      MobileServicesManager::Instance()->MostraAchievement();
      break;
    case TipoBottone::Leaderboard:
      MobileServicesManager::Instance()->MostraLeaderboard(idLeaderboard);
      break;
    case TipoBottone::DailyReward:
      switch (StatoDaily()) {
        case StatoDailyReward::DaRitirareDiamante:
          // The claim comes before the repaint, because ImpostaDaily reads the state from the save
          // again.
          DailyRewardManager::Instance()->RitiraDiamanteDailyReward(modalita);
          ImpostaDaily();
          break;
        case StatoDailyReward::DaFare:
          if (modale) {
            // ImpostaModale runs first so that the day's title and subtitle, written after it, are
            // the ones that stay, and Apri comes last so the dialog opens with them in place.
            modale->ImpostaModale();
            // Today's goal of the mode, over the dialog's authored texts.
            const TestiModaleDaily testi = DailyRewardManager::Instance()->ImpostaModaleDaily(modalita);
            if (modale->scrittaTitolo) modale->scrittaTitolo->SetText(testi.titolo);
            if (modale->scrittaSottotitolo) modale->scrittaSottotitolo->SetText(testi.sottotitolo);
            modale->Apri();
          }
          break;
        case StatoDailyReward::Completata:
          break;
      }
      break;
    case TipoBottone::Shop:
      // Only the dot is cleared here and nothing is saved, so the next Start lights it again if
      // diamonds remain.
      SetNotifica(false);
      break;
    case TipoBottone::Personalizzato:
      break;
  }
}

}  // namespace vc
