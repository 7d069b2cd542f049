/*
 * Drives a level run by fixing the order of the steps all modes share and handing the rest to the
 * rules of the current mode. Awake finds the game controller, Start launches InizioLivello, and
 * Update refreshes the clock and the metres before the rules run. The climber's calls Partito,
 * Muori and Vinto update the public fields, go through Regole() and end by firing eventiPartita,
 * so subscribers come after the shared work. The helper pieces are each built around a reference
 * to this object, whose fields are the common state.
 */
#include "play/ControllerLivello.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RunReport.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework/OrvelTween.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/CheckPointArcade.h"
#include "play/EventiLivello.h"
#include "play/PrimaVistaPioli.h"
#include "play/RapportoLivello.h"
#include "play/RegistroRisultati.h"
#include "play/RegoleArcade.h"
#include "play/RegoleRace.h"
#include "play/RegoleStory.h"
#include "play/TutorialLivello.h"
#include "presentation/AssetAmbientazione.h"
#include "presentation/ControllerCamera.h"
#include "presentation/Interfaccia.h"
#include "services/CanvasSharePartita.h"
#include "services/MusicManager.h"
#include "services/ShareManager.h"
#include "core/IControllerGioco.h"

#include <algorithm>
#include <cmath>

namespace vc {

// The pieces receive *this during construction. The public fields are declared before these
// pointers, so they are already initialised, but a piece further down the list is still null.
ControllerLivello::ControllerLivello()
    : registro_(std::make_unique<RegistroRisultati>(*this)),
      eventi_(std::make_unique<EventiLivello>(*this)),
      tutorialLivello_(std::make_unique<TutorialLivello>(*this)),
      primaVista_(std::make_unique<PrimaVistaPioli>(*this)),
      regoleStory_(std::make_unique<RegoleStory>(*this)),
      regoleArcade_(std::make_unique<RegoleArcade>(*this)),
      regoleRace_(std::make_unique<RegoleRace>(*this)) {}

// Defined here, where the pieces' headers are included: unique_ptr needs the complete types to
// delete them, and the class header only forward-declares them.
ControllerLivello::~ControllerLivello() = default;

// Chosen again on each call, so a change of `modalita` takes effect at once. All three rule
// objects live as long as the controller; Story is the fallback.
RegoleModalita& ControllerLivello::Regole() const {
  if (IsArcade()) return *regoleArcade_;
  if (IsRace()) return *regoleRace_;
  return *regoleStory_;
}

// ---- queries ----

Skin ControllerLivello::PrendiSkin(TipoMano tipoMano) const {
  IControllerGioco* gioco = registro_->Gioco();
  if (!gioco) return Skin::Normale;
  return tipoMano == TipoMano::Destra ? gioco->Salvataggio().manoDestraEquipaggiata
                                      : gioco->Salvataggio().manoSinistraEquipaggiata;
}

// The pointer is borrowed: the game controller or the builder keeps ownership. A game controller
// that carries no level also falls through to the builder, and null means neither has one.
const Livello* ControllerLivello::LivelloCorrente() const {
  if (IControllerGioco* gioco = registro_->Gioco(); gioco && gioco->PrendiLivelloDaCaricare()) return gioco->PrendiLivelloDaCaricare().get();
  EditorLivelli* editor = editorLivelli.Get();
  return editor ? editor->livelloDaCaricare.get() : nullptr;
}

float ControllerLivello::AltezzaBaricentro() const {
  Giocatore* g = giocatore.Get();
  if (!g || !g->manoDestra || !g->manoSinistra) return 0.0f;
  return g->BaricentroMani().y;
}

// ---- lifecycle ----

void ControllerLivello::Awake() {
  Application::SetSleepTimeout(Application::kNeverSleep);  // the screen stays on during play
  // The link is made before Gioco() is read; the answer is then kept in the two fields for the
  // rest of the run.
  registro_->Collega();
  controller = registro_->Gioco();
  controllerPresente = controller != nullptr;
  // The report holds this callback outside the object, so it captures a Ref and checks it rather
  // than keeping a bare `this`.
  Ref<ControllerLivello> self(this);
  RunReport::SetContributor("climb", [self](Json& sezione) {
    if (ControllerLivello* c = self.Get()) c->CompilaRapporto(sezione);
  });
}

void ControllerLivello::OnDestroy() { RunReport::RemoveContributor("climb"); }

void ControllerLivello::CompilaRapporto(Json& sezione) const { RapportoLivello::Compila(*this, sezione); }

void ControllerLivello::Start() { StartRoutine(InizioLivello()); }

// There is no wait inside, so once running it goes through to the end without yielding a frame
// halfway.
Routine ControllerLivello::InizioLivello() {
  Giocatore* g = giocatore.Get();
  EditorLivelli* editor = editorLivelli.Get();
  Interfaccia* hud = interfaccia.Get();
  // Started as a separate routine and not awaited: nothing below may assume the climber has
  // finished initialising.
  if (g) g->StartRoutine(g->Inizializza());
  if (hud) hud->ScompariGruppoCombo(true);

  if (controller) {
    // Must come before the first IsArcade() or Regole() below. Without a game controller the mode
    // configured in the editor stays.
    modalita = controller->PrendiModalita();
    // The HUD has to read the resetting flag before the next line clears it.
    if (hud) hud->Inizializza(controller->IsResetting());
    controller->SetResetting(false);
  } else {
    MusicManager::Instance()->ImpostaVolumeMassimo(0.2f);
    if (hud) hud->Inizializza(true);
  }

  if (!IsArcade()) {
    if (editor) {
      // A scene started on its own carries no ladder: its builder's level is built here.
      if (controller) editor->livelloDaCaricare = controller->PrendiLivelloDaCaricare();
      editor->CaricaLivello();
    }
    // Read after the builder has received its level, because LivelloCorrente may fall back to that
    // very field.
    const Livello* livello = LivelloCorrente();
    CaricaEventi(livello);
    if (livello) ambientazione = livello->ambientazione;
  }

  const Livello* livello = LivelloCorrente();
  // The rules start once mode, level, events and environment are settled. Arcade gets null even if
  // a level happens to be available.
  Regole().Inizia(IsArcade() ? nullptr : livello);
  primaVista_->Prepara();

  if (GameObject* checkpoint = checkPointArcade.Get()) checkpoint->SetActive(IsArcade());
  // Chosen after the rules have started, since the fallback reads the builder's current
  // environment. The random draw takes place even when the music is muted.
  const std::string brano = ScegliBrano(livello);
  if (!mutaMusica && !brano.empty()) MusicManager::Instance()->CambiaTraccia("Musiche/" + brano, 1, 1, true);
  if (editor) editor->ImpostaAmbientazione(0);
  // Runs in every mode: outside Arcade the object is inactive, yet its component is still
  // initialised.
  if (GameObject* checkpoint = checkPointArcade.Get())
    if (auto* c = checkpoint->GetComponent<CheckPointArcade>()) c->Inizializza();
  eventiPartita.onInizio.Invoke();
  co_return;
}

std::string ControllerLivello::ScegliBrano(const Livello* livello) const {
  const auto aCaso = [](const std::vector<TracciaMusicale>& tracce) {
    if (tracce.empty()) return std::string();
    // Range must exclude its upper bound for the index to stay valid: three tracks allow 0, 1 or
    // 2. The empty list has already returned.
    return tracce[static_cast<size_t>(Random::Range(0, static_cast<int>(tracce.size())))].nomeBrano;
  };
  if (IsArcade()) return aCaso(tracceMusicaliArcade);
  if (livello && livello->sovrascriviMusica) return livello->tracciaMusicale.nomeBrano;
  EditorLivelli* editor = editorLivelli.Get();
  return editor && editor->ambientazione ? aCaso(editor->ambientazione->tracceMusicali) : std::string();
}

void ControllerLivello::Update() {
  deltaTime = Time::DeltaTime();
  Giocatore* g = giocatore.Get();
  // The clock stops at the winning grip, not a second later when the climber reports it.
  if (isPartito && !vinto && !(g && g->vinto)) timerTempo += deltaTime;

  const bool maniPronte = g && g->manoDestra && g->manoSinistra;
  if (maniPronte) {
    // Ten world units make one metre, fractions dropped: a midpoint at 57 gives 5. Sliding back to
    // 42 gives 4, and the max below keeps 5.
    const int metri = static_cast<int>(std::trunc(0.1f * g->BaricentroMani().y));
    metriPercorsi = std::max(metriPercorsi, metri);
  }

  // Called after clock and metres are updated, so the rules work on this frame's values.
  Regole().Aggiorna();
  primaVista_->Aggiorna();

  // Height 1000 is metre 100, measured on the right hand alone. The flag is set before the builder
  // is looked up, so this is attempted only once.
  if (!bloccoSottoDisattivato && maniPronte && g->manoDestra->GetTransform()->Position().y > 1000.0f) {
    bloccoSottoDisattivato = true;
    if (EditorLivelli* editor = editorLivelli.Get())
      if (editor->containerOggettiAllaBase) editor->containerOggettiAllaBase->GetGameObject()->SetActive(false);
  }
  AggiornaTunnel();
}

// Keeps the three decorations ordered from bottom to top, with the middle one as the mark to pass.
// With heights 0, 100, 200 and a distance of 100, climbing above 100 moves the lowest to 300; the
// order becomes 100, 200, 300 and the mark is now 200. At most one moves per frame.
void ControllerLivello::AggiornaTunnel() {
  Giocatore* g = giocatore.Get();
  if (!oggettoTunnelDaSuperare || !oggettiTunnel[0] || !oggettiTunnel[2] || !g || !g->centro) return;
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  if (g->centro->Position().y <= oggettoTunnelDaSuperare->Position().y) return;
  Vector3 p = oggettiTunnel[0]->Position();
  p.y = oggettiTunnel[2]->Position().y + editor->distanzaOggettiTunnel;
  oggettiTunnel[0]->SetPosition(p);
  // Taken before the rotation, which brings this same element to index 1.
  oggettoTunnelDaSuperare = oggettiTunnel[2];
  std::rotate(std::begin(oggettiTunnel), std::begin(oggettiTunnel) + 1, std::end(oggettiTunnel));
}

// The builder's array must already run from bottom to top, because AggiornaTunnel treats index 0
// as the lowest and index 2 as the highest.
void ControllerLivello::OggettiTunnelImpostati() {
  EditorLivelli* editor = editorLivelli.Get();
  if (!editor) return;
  for (size_t i = 0; i < 3; ++i) oggettiTunnel[i] = editor->containerOggettiTunnel[i];
  oggettoTunnelDaSuperare = oggettiTunnel[1];
}

// ---- events ----

void ControllerLivello::CaricaEventi(const Livello* livello) { eventi_->Carica(livello); }

void ControllerLivello::EseguiEventiPiolo() {
  if (hasEventiPiolo) eventi_->Esegui(eventiLivelloPiolo);
}

void ControllerLivello::EseguiEventiUpdate() {
  if (hasEventiUpdate) eventi_->Esegui(eventiLivelloUpdate);
}

void ControllerLivello::ChiamaEvento(EventoLivelloRuntime& evento) { eventi_->Chiama(evento); }

bool ControllerLivello::InvocaPerNome(const std::string& nome) { return eventi_->InvocaPerNome(nome); }

std::vector<std::string> ControllerLivello::NomiOperazioni() { return EventiLivello::NomiOperazioni(); }

// ---- called by the climber ----

void ControllerLivello::Partito() {
  // Set first: it lets Update advance the clock, and the rules and subscribers already find the
  // run started.
  isPartito = true;
  Regole().Partito();
  IniziaRegistrazione();
  eventiPartita.onPartito.Invoke();
}

void ControllerLivello::FermaOstacoli(float time) {
  ostacoliFermi = true;
  // Zero means no time limit: the obstacles then stand still until RiprendiOstacoli is called.
  if (time != 0.0f) {
    Ref<ControllerLivello> self(this);
    OrvelTween::DelayedCall(this, [self] {
      if (ControllerLivello* c = self.Get()) c->RiprendiOstacoli();
    }, time);
  }
}

void ControllerLivello::RiprendiOstacoli() { ostacoliFermi = false; }

void ControllerLivello::Muori(TipoMorte tipo) {
  tipoMorte = tipo;
  ++morti;
  // An open card is closed as cancelled before the rules run, because an arcade death saves the
  // time scale in oldTimeScale, the field BloccaTempo also uses.
  if (isTutorialAttivo) TutorialCompleto(true);
  if (Interfaccia* hud = interfaccia.Get()) {
    if (const Giocatore* g = giocatore.Get()) hud->MostraCausaMorte(g->causaMorte, g->BaricentroMani());
    hud->Muori();
  }
  MusicManager::Instance()->Pausa(2);
  Regole().Muori();
  eventiPartita.onMorte.Invoke(tipo);
}

// The score is taken by value because the routine outlives the call that started it. Waits use
// real time, so the time scale does not stretch them: the canvas appears after 0.2 s, or 0.7 s in
// Arcade.
Routine ControllerLivello::EntraCanvasShare(std::string punteggio) {
  co_await WaitRealtime{0.2f};
  if (IsArcade()) co_await WaitRealtime{0.5f};
  if (CanvasSharePartita* canvas = canvasShare.Get()) canvas->Appari(modalita, punteggio);
  co_await WaitRealtime{1.2f};
  // The recording stops 1.2 s after the canvas appears, so the clip includes it. The canvas is
  // looked up again because it may have gone during the wait.
  FineRegistrazione();
  if (CanvasSharePartita* canvas = canvasShare.Get()) canvas->Scompari();
}

void ControllerLivello::Vinto() {
  MusicManager::Instance()->Pausa(3);
  // The rules run while `vinto` is still false; the HUD and the subscribers see it true.
  Regole().Vinto();
  vinto = true;
  if (Interfaccia* hud = interfaccia.Get()) hud->Vinto();
  eventiPartita.onVittoria.Invoke();
}

void ControllerLivello::Rinasci() {
  // Allows one respawn per run. The flag is raised before anything else, so a repeated call during
  // the steps below returns at once.
  if (isRinato) return;
  isRinato = true;
  MusicManager::Instance()->Riprendi(2);
  Regole().Rinasci();
  if (Interfaccia* hud = interfaccia.Get()) hud->Rinasci();
  if (Giocatore* g = giocatore.Get()) g->Rinasci();
  if (ControllerCamera* camera = controllerCamera.Get()) camera->Rinasci();
  IniziaRegistrazione();
  eventiPartita.onRinascita.Invoke();
}

// ---- tutorial ----

void ControllerLivello::AppariTutorial(const DatiTutorial* dati, Tutorial* scheda) { tutorialLivello_->Appari(dati, scheda); }
void ControllerLivello::TutorialCompleto(bool cancellato) { tutorialLivello_->Completa(cancellato); }
// This and the next five take no arguments so that an event can start them by name; the card
// argument stays at its null default.
void ControllerLivello::TutorialTapToClimb() { AppariTutorial(datiTutorialTapToClimb); }
void ControllerLivello::TutorialTapToHang() { AppariTutorial(datiTutorialTapToHang); }
void ControllerLivello::TutorialSwipeToSwap() { AppariTutorial(datiTutorialSwipeToSwap); }
void ControllerLivello::TutorialTapToShoot() { AppariTutorial(datiTutorialTapToShoot); }
void ControllerLivello::TutorialBreakEnergySphere() { AppariTutorial(datiTutorialBreakEnergySphere); }
void ControllerLivello::TutorialDontTapToExplode() { AppariTutorial(datiTutorialDontTapToExplode); }

// ---- Arcade ----

void ControllerLivello::CambiaDescrizioneBloccoAmbientazioneArcade(bool prendiSuccessiva) {
  // The Arcade calls go straight to regoleArcade_ rather than through Regole(), so they reach that
  // object whatever the mode.
  regoleArcade_->CambiaDescrizioneBloccoAmbientazione(prendiSuccessiva);
}

void ControllerLivello::CambiaDescrizioneBloccoArcadeAllAltezza(float altezza) {
  regoleArcade_->CambiaDescrizioneBloccoAllAltezza(altezza);
}

uint32_t ControllerLivello::SemeArcade() const { return regoleArcade_->Seme(); }

void ControllerLivello::CambiaAmbientazioneSuccessivaArcade() { regoleArcade_->CambiaAmbientazioneSuccessiva(); }

Ambientazione ControllerLivello::ProssimaAmbientazione(Ambientazione a, const std::vector<Ambientazione>& escluse) {
  return RegoleArcade::ProssimaAmbientazione(a, escluse);
}

Ambientazione ControllerLivello::ProssimaAmbientazioneArcade(Ambientazione a) const {
  return regoleArcade_->ProssimaAmbientazioneArcade(a);
}

bool ControllerLivello::IsEsclusaInArcade(Ambientazione a) const { return regoleArcade_->IsEsclusa(a); }

// ---- time, leaving ----

void ControllerLivello::BloccaTempo() {
  if (Giocatore* g = giocatore.Get()) g->CancellaComandoInCoda();
  // There is a single saved value, so calls must not nest: a second one before SbloccaTempo would
  // save 0, and unlocking would leave time stopped.
  oldTimeScale = Time::TimeScale();
  Time::SetTimeScale(0.0f);
}

void ControllerLivello::SbloccaTempo() {
  // Drops a command queued during the pause, so it does not run when time resumes.
  if (Giocatore* g = giocatore.Get()) g->CancellaComandoInCoda();
  Time::SetTimeScale(oldTimeScale);
}

void ControllerLivello::TornaAllaHome() {
  // The time scale is global, so a paused or sped-up value must not follow the player out of the
  // level.
  Time::SetTimeScale(1.0f);
  if (controller) controller->CambiaScena(TipoMenu::Main);
}

void ControllerLivello::ResettaLivello() {
  Time::SetTimeScale(1.0f);
  if (registro_->Attivo()) Regole().ResettaLivello();
}

void ControllerLivello::ResettaScena() { SceneManager::Load(SceneManager::ActiveSceneName()); }

void ControllerLivello::Cancella() {
  if (EditorLivelli* editor = editorLivelli.Get()) editor->CancellaBloccoLivello(bloccoProva);
}

void ControllerLivello::Provaaa() { Debug::Log("OK"); }

// ---- recording, environment assets ----

void ControllerLivello::IniziaRegistrazione() {
  // Recording is optional: the instance is requested only if a ShareManager already exists,
  // otherwise the run goes on unrecorded.
  if (ShareManager::IsCreato()) ShareManager::Instance()->IniziaRegistrazionePartita();
}

void ControllerLivello::FineRegistrazione() {
  if (ShareManager::IsCreato()) clipRegistrata = ShareManager::Instance()->FineRegistrazionePartita();
}

void ControllerLivello::CaricaAssetAmbientazione(Ambientazione a) {
  assetAmbientazioneCaricato = CaricaAssetAmbientazioneDaRisorse(a);
}

void ControllerLivello::CaricaAssetAmbientazioneSelezionata() { CaricaAssetAmbientazione(ambientazione); }

// Gives up only this controller's share; the asset stays alive while another shared_ptr holds it.
void ControllerLivello::SvuotaAssetAmbientazione() { assetAmbientazioneCaricato.reset(); }

}  // namespace vc
