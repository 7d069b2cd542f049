/*
 * Fills the main menu's carousel and routes what the player does with it. OnCreazione picks the
 * starting card, spawns one card for each data entry and gives each its badge and the star count.
 * A tap on a card and the play button both end in SchedaCaroselloPremuta, which opens the
 * destination through ControllerMenu. The back key works in two steps, with isToastEsciAttivo
 * marking the time in which a second press quits.
 */
#include "menus/MenuMain.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "menus/ControllerMenu.h"
#include "menus/GestoreCarosello.h"
#include "menus/SchedaCaroselloMain.h"
#include "meta/MobileServicesManager.h"
#include "shell/Controller.h"

#include <algorithm>

namespace vc {

namespace {

// Modes other than Race and Arcade fall back to Story.
TipoMenu MenuDellaModalita(Modalita m) {
  return m == Modalita::Race ? TipoMenu::Race : m == Modalita::Arcade ? TipoMenu::Arcade : TipoMenu::Story;
}

}  // namespace

int MenuMain::SchedaIniziale(const std::vector<DatiSchedaCaroselloMain>& carte, TipoMenu menuModalita) {
  for (size_t i = 0; i < carte.size(); ++i)
    if (carte[i].destinazione == menuModalita) return static_cast<int>(i);
  return 0;
}

void MenuMain::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (datiSchedeCarosello.empty()) datiSchedeCarosello = DatiSchedaCaroselloMain::Carte();
  int indice = 0;
  // The debug choice counts only in the first five seconds after launch; later returns to the menu
  // centre on the mode last left.
  if (controller && controller->impostazioniDebug.developmentMode && Time::RealtimeSinceStartup() < 5.0) {
    // An index past the end lands on the last card: with six cards, 9 becomes 5.
    indice = std::clamp(static_cast<int>(controller->impostazioniDebug.elementoInizialeCaroselloMain), 0,
                        static_cast<int>(datiSchedeCarosello.size()) - 1);
  } else if (controller) {
    indice = SchedaIniziale(datiSchedeCarosello, MenuDellaModalita(controller->modalitaDalQualeSiamoUsciti));
  }
  if (!carosello || !modelloScheda) {
    Debug::LogWarning("MenuMain: nessun carosello o nessuna scheda!");
    return;
  }
  const int stelle = controller ? controller->salvataggio.ContaStelle(true) : 0;
  std::vector<GameObject*> schede = carosello->SpawnaContenutiCarosello(
      modelloScheda, static_cast<int>(datiSchedeCarosello.size()), distanzaSchede, indice);
  listaSchede.clear();
  for (size_t i = 0; i < schede.size(); ++i) {
    auto* s = schede[i]->GetComponent<SchedaCaroselloMain>();
    if (!s) continue;
    s->carosello = carosello;
    s->Inizializza(this, datiSchedeCarosello[i], ControllaNotifica(datiSchedeCarosello[i]), stelle);
    listaSchede.push_back(s);
  }
  carosello->InizializzaCarosello();
  // Done here too because a screen woken by Start does not pass through Entra, which otherwise
  // gives touches back.
  if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->SetInterazione(true);
}

void MenuMain::OnEnable() {
  // Enabling can come before the setup, when there are no cards yet. On later returns this
  // refreshes the badges, as a reward may have been collected meanwhile.
  if (IsCreato()) ImpostaNotifiche();
}

bool MenuMain::ControllaNotifica(const DatiSchedaCaroselloMain& d) const {
  if (!controller) return false;
  const ProgressoDailyReward& daily = controller->salvataggio.dailyReward;
  switch (d.destinazione) {
    case TipoMenu::Story: return daily.story == StatoDailyReward::DaRitirareDiamante;
    case TipoMenu::Arcade: return daily.arcade == StatoDailyReward::DaRitirareDiamante;
    case TipoMenu::Race: return daily.race == StatoDailyReward::DaRitirareDiamante;
    // Destinations that are not play modes carry no badge.
    default: return false;
  }
}

void MenuMain::ImpostaNotifiche() {
  for (SchedaCaroselloMain* s : listaSchede) s->SetNotifica(ControllaNotifica(s->dati));
}

void MenuMain::SchedaCaroselloPremuta(TipoMenu destinazione, bool aspettaCheSiaUscito) {
  if (!IsInterazioneAttiva()) return;
  // Achievements are shown by the mobile services, so the router is not involved and this menu
  // stays as it is.
  if (destinazione == TipoMenu::Achievement) {
    MobileServicesManager::Instance()->MostraAchievement();
    return;
  }
  if (controller) controller->menuInizialePremuto = static_cast<int>(destinazione);
  ControllerMenu::Instance()->CambiaMenu(destinazione, this, aspettaCheSiaUscito, false);
}

void MenuMain::PremiPlay() {
  if (!carosello) return;
  const int i = carosello->SchedaAlCentro();
  // The carousel's answer is checked before it is used as an index, which also covers an empty
  // list.
  if (i < 0 || i >= static_cast<int>(listaSchede.size())) return;
  if (listaSchede[i]->isBloccato) return;
  SchedaCaroselloPremuta(listaSchede[i]->destinazione, listaSchede[i]->dati.aspettaCheSiaUscito);
}

void MenuMain::PremiTastoBack() {
  if (isToastEsciAttivo) {
    Debug::Log("MenuMain: esco dal gioco");
    Application::Quit();
    return;
  }
  if (controller) controller->Toast(toastEsci, durataToastEsci, TipoToast::Alto);
  // An earlier countdown is stopped first, or it could clear the flag before the new hint has run
  // its time.
  StopRoutine(routineToast_);
  routineToast_ = StartRoutine(RoutineToastEsci());
}

Routine MenuMain::RoutineToastEsci() {
  isToastEsciAttivo = true;
  // The same duration as the toast, in real time, so the second press counts for as long as the
  // hint is meant to show.
  co_await WaitRealtime{durataToastEsci};
  isToastEsciAttivo = false;
}

void MenuMain::Esci(bool distruggiAllUscita) {
  if (controller) controller->TogliToastAttivi();
  StopRoutine(routineToast_);
  // A stopped routine never reaches its own reset. Left true, the flag would make the first back
  // press quit when this kept screen is shown again.
  isToastEsciAttivo = false;
  MenuInterfaccia::Esci(distruggiAllUscita);
}

}  // namespace vc
