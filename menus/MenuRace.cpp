/*
 * Prepares the start screen of a race day and launches that day's level. OnCreazione settles
 * `giorno` once, and the title, record, leaderboard and preview all derive from it.
 * PremiPulsantePlay loads the same `giorno`, so the race played is the one previewed, even if the
 * date changes while the screen is open.
 */
#include "menus/MenuRace.h"

#include "engine/Log.h"
#include "ladder/Livello.h"
#include "menus/AnteprimaRace.h"
#include "menus/KitMenu.h"
#include "meta/MobileServicesManager.h"
#include "play/ExtensionMethod.h"
#include "render/ui/Text.h"
#include "services/Traduzione_UI.h"
#include "shell/Controller.h"

namespace vc {

std::string MenuRace::TestoRecord(int centesimi) {
  // A stored 0 means that no time exists yet, so it must not be formatted as one.
  return centesimi > 0 ? ExtensionMethod::ConvertiInStringaRecordCorsa(centesimi) : "??:??";
}

std::string MenuRace::PercorsoNomeGiorno(GiornoDellaSettimana g) { return "Testi/Giorni/" + NomeGiornoDellaSettimana(g); }

void MenuRace::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (!debug) giorno = Oggi();
  const int g = static_cast<int>(giorno);
  if (scrittaGiorno) {
    scrittaGiorno->SetText(KitMenu::Testo(PercorsoNomeGiorno(giorno)));
    Traduzione_UI::Aggiungi(scrittaGiorno->GetGameObject(), PercorsoNomeGiorno(giorno));
  }
  idLeaderboard = Controller::DaGiornoALeaderboard(g);
  // Without a controller, or with a day outside 0 to 6, the record falls back to 0, which
  // TestoRecord shows as unknown.
  const int record = controller && g >= 0 && g < 7 ? controller->salvataggio.recordRace[g] : 0;
  Debug::Log("RECORD LENGTH: " + std::to_string(controller ? controller->salvataggio.recordRace.size() : 0));
  Debug::Log("GIORNO " + NomeGiornoDellaSettimana(giorno));
  if (scrittaTempo) scrittaTempo->SetText(TestoRecord(record));
  if (anteprima) {
    auto livello = CaricaLivelloDaRisorse("Livelli/Livello_" + NomeGiornoDellaSettimana(giorno));
    anteprima->Inizializza(livello);
  }
}

void MenuRace::PremiPulsantePlay() {
  if (!IsInterazioneAttiva() || !controller) return;
  controller->CaricaLivello(NomeGiornoDellaSettimana(giorno), Modalita::Race);
}

void MenuRace::PremiLeaderboard() {
  if (!IsInterazioneAttiva()) return;
  MobileServicesManager::Instance()->MostraLeaderboard(idLeaderboard);
}

}  // namespace vc
