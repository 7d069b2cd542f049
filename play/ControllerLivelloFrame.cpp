// The level controller's frame step (clock, metres, events, bomb, scenery)
// and its table of operations callable by name from level events.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "play/ControllerLivello.h"
#include "presentation/IOrologioDaPolso.h"
#include "presentation/ManoGrafica.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace vc {

namespace {

using Operazione = void (ControllerLivello::*)();

// Names must match exactly, including case, because the lookup compares whole strings. The array
// size is written by hand: a seventeenth entry fails to compile, while removing one without
// lowering the 16 leaves an empty name paired with a null pointer, which NomiOperazioni would
// list.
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

// One lookup serves both tables, since the return type is taken from the table's own pointer type.
// It scans in order, returns the first match, and gives null for an unknown name, so callers test
// the result before calling through it.
template <typename Tabella>
auto Cerca(const Tabella& tabella, std::string_view nome) -> decltype(tabella[0].second) {
  for (const auto& [n, op] : tabella)
    if (n == nome) return op;
  return nullptr;
}

}  // namespace

// Lists the controller's own operations in table order; the builder's dotted names are not
// included.
std::vector<std::string> ControllerLivello::NomiOperazioni() {
  std::vector<std::string> nomi;
  for (const auto& [nome, op] : kOperazioni) nomi.emplace_back(nome);
  return nomi;
}

// Returns true only when an operation was really called. "EditorLivelli.Avanza" splits at index 13
// into the target "EditorLivelli" and the method "Avanza"; a name without a dot is looked up in
// the controller's table alone.
bool ControllerLivello::InvocaPerNome(const std::string& nome) {
  if (nome.empty()) {
    Debug::LogWarning("SendMessage: inserisci un nome al campo da cercare!");
    return false;
  }
  const size_t punto = nome.find('.');
  if (punto == std::string::npos) {
    if (Operazione op = Cerca(kOperazioni, nome)) {
      (this->*op)();
      return true;
    }
    Debug::LogWarning("SendMessage: " + nome + " non trovato su ControllerLivello");
    return false;
  }
  // A dotted name: a field of this controller, or a type's single instance in the scene.
  const std::string_view bersaglio = std::string_view(nome).substr(0, punto);
  // Only the first dot splits, so a second one stays in the method name and matches nothing. A
  // trailing dot gives an empty method, which also ends in the warning.
  const std::string_view metodo = std::string_view(nome).substr(punto + 1);
  EditorLivelli* editor = nullptr;
  // The two spellings find the builder differently: lower case uses this controller's own
  // reference, upper case searches the scene. Any other target leaves the pointer null.
  if (bersaglio == "editorLivelli") editor = editorLivelli.Get();
  else if (bersaglio == "EditorLivelli") editor = GameObject::FindObjectOfType<EditorLivelli>();
  if (editor) {
    if (OperazioneEditor op = Cerca(kOperazioniEditor, metodo)) {
      (editor->*op)();
      return true;
    }
  }
  Debug::LogWarning("SendMessage: " + nome + " non trovato");
  return false;
}

// The order matters: the frame time is stored first because the bomb countdown reads it, and the
// clock advances before the race watch shows it.
void ControllerLivello::Update() {
  deltaTime = Time::DeltaTime();
  Giocatore* g = giocatore.Get();
  // The clock stops at the winning grip, not a second later when the climber reports it.
  if (isPartito && !vinto && !(g && g->vinto)) timerTempo += deltaTime;

  const bool maniPronte = g && g->manoDestra && g->manoSinistra;
  if (maniPronte) {
    // Ten units make one metre and the fraction is dropped: a midpoint at 57 counts as 5. The
    // maximum below keeps the best height when the climber comes back down.
    const int metri = static_cast<int>(std::trunc(0.1f * g->BaricentroMani().y));
    metriPercorsi = std::max(metriPercorsi, metri);
  }

  if (IsStory()) {
    // Events run before the bomb, so the test on the next line sees whatever state they leave
    // behind.
    EseguiEventiUpdate();
    if (!vinto && hasVariabili && variabili.bomba) AggiornaBomba();
  } else if (IsRace()) {
    const int secondi = static_cast<int>(std::floor(timerTempo));
    // Written when the whole second changes: no text is built on the other frames.
    if (isPartito && !vinto && maniPronte && secondi != secondiCronometro_) {
      // Remembered before the watch is looked up: if there is no watch, this second is skipped and
      // the next attempt comes when the second changes.
      secondiCronometro_ = secondi;
      if (IOrologioDaPolso* orologio = g->manoSinistra->manoGrafica ? g->manoSinistra->manoGrafica->orologio : nullptr)
        orologio->SetScritta(std::to_string(secondi));
    }
  } else if (IsArcade()) {
    AggiornaArcade();
  }

  // A one-way latch: the objects at the base are switched off once, when the right hand passes
  // 1000 units. The flag is set even if the builder is absent, so this is not tried again.
  if (!bloccoSottoDisattivato && maniPronte && g->manoDestra->GetTransform()->Position().y > 1000.0f) {
    bloccoSottoDisattivato = true;
    if (EditorLivelli* editor = editorLivelli.Get())
      if (editor->containerOggettiAllaBase) editor->containerOggettiAllaBase->GetGameObject()->SetActive(false);
  }
  AggiornaTunnel();
}

// Recycles the tunnel pieces so the climber never runs out of them. With three pieces at 0, 100
// and 200 and a spacing of 100, passing the awaited piece moves the first to 300, and the order
// becomes 100, 200, 300. One call moves at most one piece, so a long jump is caught up over the
// following frames.
void ControllerLivello::AggiornaTunnel() {
  Giocatore* g = giocatore.Get();
  if (!oggettoTunnelDaSuperare || !oggettiTunnel[0] || !oggettiTunnel[2] || !g || !g->centro) return;
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  if (g->centro->Position().y <= oggettoTunnelDaSuperare->Position().y) return;
  Vector3 p = oggettiTunnel[0]->Position();
  p.y = oggettiTunnel[2]->Position().y + editor->distanzaOggettiTunnel;
  oggettiTunnel[0]->SetPosition(p);
  // Must come before the rotation: afterwards, with three pieces, index 2 holds the piece just
  // moved up.
  oggettoTunnelDaSuperare = oggettiTunnel[2];
  std::rotate(std::begin(oggettiTunnel), std::begin(oggettiTunnel) + 1, std::end(oggettiTunnel));
}

// Writes the seconds on both wrist watches, skipping a hand that has none. The explosives' speed
// is 2 from 10 to 7 seconds, 3 from 6 to 4, and 4 from 3 down; above 10 it is left as it was.
void ControllerLivello::MostraBomba(int secondi) {
  Giocatore* g = giocatore.Get();
  if (!g) return;
  for (Mano* mano : {g->manoDestra, g->manoSinistra}) {
    IOrologioDaPolso* orologio = mano && mano->manoGrafica ? mano->manoGrafica->orologio : nullptr;
    if (!orologio) continue;
    orologio->SetScritta(std::to_string(secondi));
    if (secondi <= 10) orologio->SetVelocitaEsplosivi(secondi <= 3 ? 4.0f : secondi <= 6 ? 3.0f : 2.0f);
  }
}

// Counts down with the frame time stored by Update and acts only when the whole second changes:
// going from 5.02 to 4.99 turns 5 into 4 and refreshes the watches once.
void ControllerLivello::AggiornaBomba() {
  // A countdown at zero is finished or was never started, so nothing below runs again.
  if (timerBomba <= 0.0f) return;
  timerBomba = std::max(0.0f, timerBomba - deltaTime);
  const int n = static_cast<int>(std::floor(timerBomba));
  if (n != oldTimerBomba) {
    MostraBomba(n);
    Giocatore* g = giocatore.Get();
    // The floor reaches 0 as soon as less than a second remains, so the watches show 0 and the
    // climber explodes in the same frame. A climber already dead or victorious is spared.
    if (n <= 0 && g && !g->isMorto && !g->vinto) g->Esplodi(true, true, true);
  }
  oldTimerBomba = n;
}

}  // namespace vc
