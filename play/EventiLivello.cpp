/*
 * Turns a level's scripted events into calls on the controller or the ladder builder. Carica
 * copies the authored events into the controller's two run-time lists, Esegui walks one of them
 * and picks the events whose height has been reached, and Chiama marks each as consumed before
 * InvocaPerNome resolves its name through the tables here. The lists and their flags live in the
 * controller, which this class only references, so the controller must outlive it. Carica has to
 * run before Esegui has anything to fire.
 */
#include "play/EventiLivello.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "core/Costanti.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"
#include "play/EventoLivelloRuntime.h"

#include <array>
#include <string_view>
#include <utility>

namespace vc {

namespace {

using Operazione = void (ControllerLivello::*)();

// An event name in level data works only if it is spelled exactly as here; renaming an entry
// silently detaches the levels that use it until the warning appears at run time.
constexpr std::array<std::pair<std::string_view, Operazione>, 16> kOperazioni = {{
    {"TutorialTapToClimb", &ControllerLivello::TutorialTapToClimb},
    {"TutorialTapToHang", &ControllerLivello::TutorialTapToHang},
    {"TutorialSwipeToSwap", &ControllerLivello::TutorialSwipeToSwap},
    {"TutorialTapToShoot", &ControllerLivello::TutorialTapToShoot},
    {"TutorialBreakEnergySphere", &ControllerLivello::TutorialBreakEnergySphere},
    {"TutorialDontTapToExplode", &ControllerLivello::TutorialDontTapToExplode},
    {"RiprendiOstacoli", &ControllerLivello::RiprendiOstacoli},
    {"BloccaTempo", &ControllerLivello::BloccaTempo},
    {"SbloccaTempo", &ControllerLivello::SbloccaTempo},
    {"TornaAllaHome", &ControllerLivello::TornaAllaHome},
    {"ResettaLivello", &ControllerLivello::ResettaLivello},
    {"ResettaScena", &ControllerLivello::ResettaScena},
    {"CaricaAssetAmbientazioneSelezionata", &ControllerLivello::CaricaAssetAmbientazioneSelezionata},
    {"SvuotaAssetAmbientazione", &ControllerLivello::SvuotaAssetAmbientazione},
    {"Cancella", &ControllerLivello::Cancella},
    {"Provaaa", &ControllerLivello::Provaaa},
}};

using OperazioneEditor = void (EditorLivelli::*)();

// The builder's parameterless operations, reached as "editorLivelli.Nome" or "EditorLivelli.Nome".
constexpr std::array<std::pair<std::string_view, OperazioneEditor>, 11> kOperazioniEditor = {{
    {"Avanza", &EditorLivelli::Avanza},
    {"Indietreggia", &EditorLivelli::Indietreggia},
    {"CreaPioloManualmente", &EditorLivelli::CreaPioloManualmente},
    {"CancellaPioloSelezionato", &EditorLivelli::CancellaPioloSelezionato},
    {"CancellaPrecedente", &EditorLivelli::CancellaPrecedente},
    {"CaricaLivello", &EditorLivelli::CaricaLivello},
    {"CancellaLivello", &EditorLivelli::CancellaLivello},
    {"AggiornaNumeroPioli", &EditorLivelli::AggiornaNumeroPioli},
    {"ImpostaAsteLaterali", &EditorLivelli::ImpostaAsteLaterali},
    {"ImpostaTraguardo", &EditorLivelli::ImpostaTraguardo},
    {"CambiaAmbientazioneEditor", &EditorLivelli::CambiaAmbientazioneEditor},
}};

// Yields the member pointer for the first equal name, or null, which InvocaPerNome treats as not
// found.
template <typename Tabella>
auto Cerca(const Tabella& tabella, std::string_view nome) -> decltype(tabella[0].second) {
  for (const auto& [n, op] : tabella)
    if (n == nome) return op;
  return nullptr;
}

}  // namespace

// Replaces both lists, so loading the same level again makes every event ready to fire once more.
// A null level changes nothing: the previous events and flags stay.
void EventiLivello::Carica(const Livello* livello) {
  if (!livello) return;
  ControllerLivello& c = livello_;
  c.eventiLivelloPiolo.clear();
  c.eventiLivelloUpdate.clear();
  for (const EventoLivello& e : livello->eventiPiolo) c.eventiLivelloPiolo.emplace_back(e);
  for (const EventoLivello& e : livello->eventiUpdate) c.eventiLivelloUpdate.emplace_back(e);
  c.hasEventiPiolo = !c.eventiLivelloPiolo.empty();
  c.hasEventiUpdate = !c.eventiLivelloUpdate.empty();
}

void EventiLivello::Esegui(std::vector<EventoLivelloRuntime>& eventi) {
  // Read once, so the whole pass is judged on the same height even if an operation moves the
  // climber.
  const float altezza = livello_.AltezzaBaricentro();
  // By index: an operation may load new events into the list while it runs.
  for (size_t i = 0; i < eventi.size(); ++i) {
    // This reference must not be used after Chiama returns, because an operation that reloads the
    // list destroys the element.
    EventoLivelloRuntime& e = eventi[i];
    if (e.isConsumato) continue;
    // Rung 1 is due at height 0 and rung 4 at 30 units. An event not yet due does not end the
    // loop, so the list need not be sorted by rung.
    if (altezza >= static_cast<float>(e.piolo - 1) * Costanti::distanzaPioliY) Chiama(e);
  }
}

void EventiLivello::Chiama(EventoLivelloRuntime& evento) {
  // Consumed first: an operation that runs the events again (or fails) never fires it twice.
  evento.isConsumato = true;
  // The result is ignored: a misspelled name stays consumed and logs one warning, not one per
  // frame.
  InvocaPerNome(evento.nomeEvento);
}

std::vector<std::string> EventiLivello::NomiOperazioni() {
  std::vector<std::string> nomi;
  for (const auto& [nome, op] : kOperazioni) nomi.emplace_back(nome);
  return nomi;
}

// Does not look at the consumed flag, so calling it directly repeats the operation each time. The
// builder's operations need their prefix: plain "Avanza" is sought only among the controller's and
// fails.
bool EventiLivello::InvocaPerNome(const std::string& nome) {
  if (nome.empty()) {
    Debug::LogWarning("SendMessage: inserisci un nome al campo da cercare!");
    return false;
  }
  ControllerLivello& c = livello_;
  const size_t punto = nome.find('.');
  if (punto == std::string::npos) {
    if (Operazione op = Cerca(kOperazioni, nome)) {
      (c.*op)();
      return true;
    }
    Debug::LogWarning("SendMessage: " + nome + " non trovato su ControllerLivello");
    return false;
  }
  // A dotted name: a field of this controller, or a type's single instance in the scene.
  const std::string_view bersaglio = std::string_view(nome).substr(0, punto);
  const std::string_view metodo = std::string_view(nome).substr(punto + 1);
  EditorLivelli* editor = nullptr;
  if (bersaglio == "editorLivelli") editor = c.editorLivelli.Get();
  else if (bersaglio == "EditorLivelli") editor = GameObject::FindObjectOfType<EditorLivelli>();
  // A missing builder, an unknown target and an unknown method all fall through to the same
  // warning.
  if (editor) {
    if (OperazioneEditor op = Cerca(kOperazioniEditor, metodo)) {
      (editor->*op)();
      return true;
    }
  }
  Debug::LogWarning("SendMessage: " + nome + " non trovato");
  return false;
}

}  // namespace vc
