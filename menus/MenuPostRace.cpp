/*
 * Turns a finished race into a result screen and reveals it step by step. OnCreazione collects the
 * numbers in `risultati`, from the level controller or from a test time, writes every text and
 * switches the groups off. Start then launches RoutinePresentazione, which brings the groups in
 * and lifts the blocker last. The buttons work from what creation left behind: PremiLeaderboard
 * opens the board stored in `idLeaderboard`, so OnCreazione has to run first.
 */
#include "menus/MenuPostRace.h"

#include "core/GiornoDellaSettimana.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Transizione.h"
#include "menus/ControllerMenu.h"
#include "menus/KitMenu.h"
#include "menus/MenuRace.h"
#include "meta/MobileServicesManager.h"
#include "play/ControllerFantasma.h"
#include "play/ControllerLivello.h"
#include "play/ExtensionMethod.h"
#include "presentation/GestoreMateriali.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/Traduzione_UI.h"
#include "shell/Controller.h"

namespace vc {

std::string MenuPostRace::PercorsoUnita(const std::string& testo) const {
  // The length of the text decides, not the time itself: five characters read as seconds, six as
  // minutes. A change to the time format must keep this limit in step.
  return testo.size() < 6 ? stringaSecondi : stringaMinuti;
}

std::string MenuPostRace::TestoDistacco(int centesimi) {
  if (centesimi == 0) return KitMenu::Testo("Testi/Race/PariAlFantasma");
  std::string quanto = ControllerFantasma::TestoDistacco(centesimi);
  // Only a leading sign is cut, and the emptiness test comes first because quanto[0] is read next.
  // For 245 the phrase is the "ahead" one, for -245 the "behind" one, both followed by the
  // unsigned gap.
  if (!quanto.empty() && (quanto[0] == '+' || quanto[0] == '-')) quanto.erase(0, 1);  // the phrase says which way
  return KitMenu::Testo(centesimi > 0 ? "Testi/Race/DavantiAlFantasma" : "Testi/Race/DietroAlFantasma") + " " + quanto;
}

void MenuPostRace::MostraDistacco(std::optional<int> centesimi) {
  // Stored before the label is checked, so the gap stays readable on a screen built without that
  // text.
  distaccoFantasma = centesimi;
  if (!scrittaDistacco) return;
  scrittaDistacco->GetGameObject()->SetActive(centesimi.has_value());
  if (!centesimi) return;
  scrittaDistacco->SetText(TestoDistacco(*centesimi));
  // A gap of 0 takes the green of a run ahead, though its phrase is the "level" one.
  scrittaDistacco->SetColor(*centesimi >= 0 ? Color::Rgb(28, 150, 84) : Color::Rgb(214, 52, 60));
}

void MenuPostRace::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  if (GestoreMateriali::IsCreato()) GestoreMateriali::Instance()->ResettaMaterialeMenu();
  auto* livello = GameObject::FindObjectOfType<ControllerLivello>();
  if (livello) {
    risultati = livello->risultatiRace;
  } else if (controller) {
    const int oggi = static_cast<int>(Oggi());
    risultati.tempoOttenuto = tempoDiProva;
    risultati.giorno = oggi;
    risultati.recordAttuale = controller->salvataggio.recordRace[oggi];
    // Strictly less: equalling the saved time is not a new record.
    risultati.isRecord = tempoDiProva < risultati.recordAttuale;
  }
  // The ghost's gap is set at the finish, before this screen opens.
  const auto* fantasma = livello ? GameObject::FindObjectOfType<ControllerFantasma>() : nullptr;
  MostraDistacco(fantasma ? fantasma->DistaccoCentesimi() : std::nullopt);
  idLeaderboard = Controller::DaGiornoALeaderboard(risultati.giorno);
  const std::string tempo = ExtensionMethod::ConvertiInStringaRecordCorsa(risultati.tempoOttenuto);
  if (scrittaTempo) scrittaTempo->SetText(tempo);
  // No record before this run reads as unknown, as on the Race screen, not as a time of 0.
  if (scrittaTempoMigliore) scrittaTempoMigliore->SetText(MenuRace::TestoRecord(risultati.recordAttuale));
  if (labelUnitaDiMisura) {
    const std::string unita = PercorsoUnita(tempo);
    // The label gets its text now, and the same path is handed to Traduzione_UI together with the
    // label's object.
    labelUnitaDiMisura->SetText(KitMenu::Testo(unita));
    Traduzione_UI::Aggiungi(labelUnitaDiMisura->GetGameObject(), unita);
  }
  if (gruppoPunteggio) gruppoPunteggio->GetGameObject()->SetActive(false);
  if (gruppoInferiore) gruppoInferiore->GetGameObject()->SetActive(false);
  if (gruppoSuperiore) gruppoSuperiore->GetGameObject()->SetActive(false);
  if (bloccoNewRecord) bloccoNewRecord->GetGameObject()->SetActive(false);
  if (bloccoYourBest) bloccoYourBest->GetGameObject()->SetActive(false);
  if (intercettatore) intercettatore->SetActive(true);
}

void MenuPostRace::Start() {
  MenuInterfaccia::Start();
  // Start may run again; the flag keeps a second presentation from playing over the first.
  if (avviato_) return;
  avviato_ = true;
  StartRoutine(RoutinePresentazione());
}

// Waits in real time, so the time scale cannot stall it. The button bars come in after 1 + 0.5 +
// 2.1 + 0.2 = 3.8 seconds with a record, and after 1 + 0.5 + 0.2 + 0.2 = 1.9 without one.
Routine MenuPostRace::RoutinePresentazione() {
  co_await WaitRealtime{1.0f};
  if (gruppoPunteggio) gruppoPunteggio->Appari();
  co_await WaitRealtime{0.5f};
  Debug::Log(std::string("RECORD: ") + (risultati.isRecord ? "True" : "False"));
  if (risultati.isRecord) {
    if (suonoNewRecord) AudioManagerExtensionMethod::Play(suonoNewRecord);
    co_await WaitRealtime{2.1f};
    if (bloccoNewRecord) bloccoNewRecord->Appari();
  } else {
    if (bloccoYourBest) bloccoYourBest->Appari();
    if (suonoMeh) AudioManagerExtensionMethod::Play(suonoMeh);
    co_await WaitRealtime{0.2f};
  }
  co_await WaitRealtime{0.2f};
  if (gruppoSuperiore) gruppoSuperiore->Appari();
  if (gruppoInferiore) {
    gruppoInferiore->Appari();
    // The blocker stays on until the lower bar's entrance has ended, so no press lands on a moving
    // button.
    co_await WaitRealtime{gruppoInferiore->animazioneEntrata.TempoAnimazioneTotale()};
  }
  if (intercettatore) intercettatore->SetActive(false);
  presentazioneFinita = true;
}

void MenuPostRace::PremiHome() { TornaAllaHome(Modalita::Race); }

void MenuPostRace::PremiShop() { ApriShopSopra(); }

void MenuPostRace::PremiRiprova() {
  if (!IsInterazioneAttiva() || !controller) return;
  controller->CaricaLivello(NomeGiornoDellaSettimana(Oggi()), Modalita::Race);
}

void MenuPostRace::PremiLeaderboard() {
  if (!IsInterazioneAttiva()) return;
  MobileServicesManager::Instance()->MostraLeaderboard(idLeaderboard);
}

}  // namespace vc
