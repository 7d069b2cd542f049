/*
 * Turns the save's level progress into a row of carousel cards and sends taps on to the
 * controller, which loads the level. OnCreazione picks the index to open on, and Start then
 * launches RoutineAvvio, which uses that index to place, lock and mark the cards. A tapped card
 * and the play button meet in SchedaCaroselloPremuta, while SchedaCaroselloInFocus changes the sky
 * through CambiaAmbientazione.
 */
#include "menus/MenuStory.h"

#include "core/SalvataggioVerticora.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ladder/Livello.h"
#include "menus/CieloMenu.h"
#include "menus/GestoreCarosello.h"
#include "menus/SchedaCaroselloStory.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/Risorse.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/SuoniGioco.h"
#include "shell/Controller.h"

#include <string>

namespace vc {

// Stars of 3, 2, 0, 0 give index 2; with a gap, as in 3, 0, 2, 0, the earlier index 1 wins. The
// final return is reached only when every level has stars.
int MenuStory::LivelloDaGiocare(const SalvataggioVerticora& s) {
  const auto& livelli = s.listaProgressoLivelli;
  if (livelli.empty() || livelli[0].stelline <= 0) return 0;
  for (size_t i = 1; i < livelli.size(); ++i)
    if (livelli[i].stelline <= 0 && livelli[i - 1].stelline > 0) return static_cast<int>(i);
  return static_cast<int>(livelli.size()) - 1;
}

void MenuStory::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  cieloMenu = CieloMenu::Trova();
  if (controller) indiceDaGiocare = LivelloDaGiocare(controller->salvataggio);
  if (scrittaStelle && controller) {
    const int livelli = static_cast<int>(controller->salvataggio.listaProgressoLivelli.size());
    scrittaStelle->SetText(std::to_string(controller->salvataggio.ContaStelle(false)) + "/" + std::to_string(livelli * 3));
  }
}

void MenuStory::Start() {
  MenuInterfaccia::Start();
  // A second Start would otherwise spawn a second set of cards.
  if (avviato_) return;
  avviato_ = true;
  StartRoutine(RoutineAvvio());
}

Routine MenuStory::RoutineAvvio() {
  co_await NextFrame{};
  if (!carosello || !modelloScheda) {
    Debug::LogWarning("MenuStory: nessun carosello o nessuna scheda!");
    co_return;
  }
  // Gives the reference below something to bind to without a controller; it lives in the
  // coroutine's frame, so it stays valid across the waits.
  SalvataggioVerticora vuoto;
  const SalvataggioVerticora& s = controller ? controller->salvataggio : vuoto;
  if (controller && controller->listaLivelli.empty()) controller->CaricaListaLivelli();
  const int numero = static_cast<int>(s.listaProgressoLivelli.size());
  std::vector<GameObject*> schede =
      carosello->SpawnaContenutiCarosello(modelloScheda, numero, distanzaSchede, indiceDaGiocare);
  listaSchede.clear();
  for (int a = 0; a < static_cast<int>(schede.size()); ++a) {
    auto* scheda = schede[a]->GetComponent<SchedaCaroselloStory>();
    if (!scheda) continue;
    const ProgressoLivello& progresso = s.listaProgressoLivelli[a];
    // With all levels starred, LivelloDaGiocare falls back to the last index; this keeps that
    // finished card from being marked as the next to play.
    const bool ultimaFatta = a == numero - 1 && progresso.stelline > 0;
    std::shared_ptr<Livello> livello;
    // Stays null when the level list is shorter than the progress list; the focus code then falls
    // back to the Cielo sky.
    if (controller && a < static_cast<int>(controller->listaLivelli.size())) livello = controller->listaLivelli[a];
    scheda->carosello = carosello;
    scheda->Inizializza(this, livello, progresso, a > indiceDaGiocare, a + 1, a == indiceDaGiocare && !ultimaFatta);
    listaSchede.push_back(scheda);
  }
  carosello->InizializzaCarosello();
  schedeCreate = true;
  co_await NextFrame{};
  CambiaAmbientazione(Ambientazione::Cielo);
}

void MenuStory::SchedaCaroselloPremuta(int numeroLivello) {
  if (!IsInterazioneAttiva()) return;
  if (!controller) return;
  controller->CaricaLivello(std::to_string(numeroLivello), Modalita::Story);
}

void MenuStory::PremiPlay() {
  if (!carosello || listaSchede.empty()) return;
  const int i = carosello->SchedaAlCentro();
  if (i < 0 || i >= static_cast<int>(listaSchede.size())) return;
  SchedaCaroselloStory* s = listaSchede[i];
  // A locked card only plays the refusal sound. An open one takes the same path as a tap,
  // including its interaction check.
  if (s->isBloccato) {
    AudioManagerExtensionMethod::Play(SuoniGioco::Clip("UI_Bloccato"));
    return;
  }
  SchedaCaroselloPremuta(s->numeroLivello);
}

void MenuStory::SchedaCaroselloInFocus(int numeroScheda) {
  // Card numbers are 1-based, so the initial 0 lets the first report through. A repeated number
  // leaves the sky alone.
  if (numeroScheda != oldNumeroLivello && numeroScheda >= 1 && numeroScheda <= static_cast<int>(listaSchede.size())) {
    const auto& livello = listaSchede[numeroScheda - 1]->datiLivello;
    CambiaAmbientazione(livello ? livello->ambientazione : Ambientazione::Cielo);
  }
  oldNumeroLivello = numeroScheda;
}

void MenuStory::CambiaAmbientazione(Ambientazione ambientazione, bool /*soloCielo*/) {
  auto asset = Risorse::PrendiAssetAmbientazione(ambientazione);
  if (!asset) return;
  // Looks again in case OnCreazione found no sky.
  if (!cieloMenu) cieloMenu = CieloMenu::Trova();
  if (!cieloMenu) return;
  const ColoreCielo& c = asset->coloreCielo;
  const Color alto = c.invertiDirezioneInMenu ? c.coloreInBasso : c.coloreInAlto;
  const Color basso = c.invertiDirezioneInMenu ? c.coloreInAlto : c.coloreInBasso;
  cieloMenu->CambiaColori(alto, basso, 0.3f);
}

void MenuStory::Esci(bool distruggiAllUscita) {
  CambiaAmbientazione(Ambientazione::Cielo, true);
  MenuInterfaccia::Esci(distruggiAllUscita);
}

}  // namespace vc
