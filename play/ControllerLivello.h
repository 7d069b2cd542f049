// ControllerLivello: runs one level of the play scene. At the beginning it
// reads the mode and the level from the game controller (or, in a scene
// started on its own, uses the builder's own level), has the builder build the
// ladder, starts the climber and applies the environment. Every frame it
// advances the level clock (from the climber's first command until the
// victory), keeps the metres climbed (never decreasing), switches the ground
// scenery off high up and recycles the three tunnel decorations upwards. It
// turns the climber's death, respawn and victory into results and screens,
// and owns the global time scale and the obstacle pause that moving rungs obey.
//
// The controller holds the level run's state (the fields below, which the
// HUD, the post-game screens, the boss and the bot read) and does what every
// mode shares; the rest is in pieces it owns:
//   RegoleStory / RegoleArcade / RegoleRace  the mode in play (RegoleModalita),
//                       with the story's modifiers and bomb (BombaLivello);
//   EventiLivello       the level's scripted events and the table of
//                       operations they call by name;
//   TutorialLivello     opening and closing tutorial cards;
//   PrimaVistaPioli     the card of each rung kind the player meets first;
//   RegistroRisultati   the one place that decides whether results are
//                       recorded (only with a game controller);
//   RapportoLivello     the run report's "climb" section.
// Whatever plugs into a level run from outside (the boss fight, the post-game
// screens) subscribes to `eventiPartita` rather than adding fields here.
// What the floors below read of it (the climber, rungs and builder, the HUD)
// is in ControllerLivelloViste.cpp.
#pragma once

#include "core/Ambientazione.h"
#include "core/Modalita.h"
#include "core/Skin.h"
#include "core/TipoMano.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ladder/BloccoLivello.h"
#include "ladder/DatiMosseConsentite.h"
#include "ladder/IControllerLivello.h"
#include "ladder/TipiGiocatore.h"
#include "ladder/VariabiliLivello.h"
#include "play/EventiPartita.h"
#include "play/EventoLivelloRuntime.h"
#include "play/RisultatiArcade.h"
#include "play/RisultatiRace.h"
#include "play/RisultatiStory.h"
#include "presentation/ILivelloHud.h"
#include "services/TracciaMusicale.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vc {

class AssetAmbientazione;
class Boss;
class CanvasSharePartita;
class ClipRegistrata;
class DrowzyController;
class ControllerCamera;
class DatiTutorial;
class EditorLivelli;
class EventiLivello;
class GameObject;
class Giocatore;
class Image;
class Interfaccia;
class Livello;
class RegistroRisultati;
class RegoleArcade;
class RegoleModalita;
class RegoleRace;
class RegoleStory;
class TimerCooldown;
class Transform;
class Tutorial;
class TutorialLivello;
class PrimaVistaPioli;

// The ladder floor (climber, rungs, builder) and the HUD reach it through
// IControllerLivello and ILivelloHud.
class ControllerLivello : public IControllerLivello, public ILivelloHud {
 public:
  ControllerLivello();
  ~ControllerLivello() override;

  // ---- configuration (editor-set) ----
  bool developmentMode = false;  // shortens the boss intro
  bool mutaMusica = false;       // no music
  Modalita modalita = Modalita::Story;
  int lunghezzaBlocchiArcade = 100;
  int metriPerDifficoltaMassimaArcade = 10000;
  float timeScaleMassimaArcade = 2.0f;
  float velocitaTransizioneAmbientazioneArcade = 0.2f;
  Ambientazione ambientazionePartenzaArcade = Ambientazione::Cielo;
  std::vector<Ambientazione> ambientazioniDaEscludereInArcade;
  std::vector<TracciaMusicale> tracceMusicaliArcade;
  const DatiTutorial* datiTutorialTapToClimb = nullptr;
  const DatiTutorial* datiTutorialTapToHang = nullptr;
  const DatiTutorial* datiTutorialSwipeToSwap = nullptr;
  const DatiTutorial* datiTutorialTapToShoot = nullptr;
  const DatiTutorial* datiTutorialDontTapToExplode = nullptr;
  const DatiTutorial* datiTutorialBreakEnergySphere = nullptr;
  AudioClipPtr suonoInizioRace;
  Ref<EditorLivelli> editorLivelli;
  Ref<Interfaccia> interfaccia;
  Ref<ControllerCamera> controllerCamera;
  Ref<Giocatore> giocatore;
  Ref<TimerCooldown> cooldown;
  Ref<CanvasSharePartita> canvasShare;
  Ref<GameObject> overlayRace;             // the race overlay, shown and hidden by its transition
  Ref<Image> overlayRaceIntercettatore;    // the overlay's touch-blocking image
  Ref<GameObject> checkPointArcade;
  Ref<DrowzyController> drowzyController;
  Ref<Component> camera2dController;
  Ref<Boss> boss;
  Ref<Tutorial> tutorial;
  Ref<Tutorial> tutorialPiolo;    // the card that introduces a rung kind (PrimaVistaPioli)
  BloccoLivello bloccoProva;  // the test block the Cancella operation removes

  // ---- run state ----
  // The game controller, when one exists (as RegistroRisultati found it).
  IControllerGioco* controller = nullptr;
  bool controllerPresente = false;
  bool isPartito = false;   // the climber's first command has run
  bool vinto = false;
  bool isRinato = false;    // the one respawn of this run has been used
  TipoMorte tipoMorte = TipoMorte::Caduta;
  int metriPercorsi = 0;    // rungs climbed, never decreasing
  int prossimoCheckpoint = 0;
  int numeroLivello = 0;             // Story: 0-based index
  int numeroLivelloParteDaUno = 0;   // Story: 1-based number
  float difficoltaAttualeArcade = 0.0f;
  VariabiliLivello variabili;
  bool hasVariabili = false;
  Ambientazione ambientazione = Ambientazione::Cielo;
  bool ostacoliFermi = false;  // moving rungs stand still while set
  std::vector<EventoLivelloRuntime> eventiLivelloPiolo;
  std::vector<EventoLivelloRuntime> eventiLivelloUpdate;
  bool hasEventiPiolo = false;
  bool hasEventiUpdate = false;
  bool isTutorialAttivo = false;
  bool isTutorialSkippabile = false;
  Ref<Tutorial> tutorialAperto;  // the card that is up
  std::vector<TipoComandoInput> comandoNecessarioTutorial;
  DatiMosseConsentite mosseConsentiteIniziali;
  DatiMosseConsentite mosseConsentiteTutorial;
  int tempoBomba = 0;         // Story bomb: seconds at the start
  float timerBomba = 0.0f;    // seconds left
  int oldTimerBomba = 0;      // the whole second last shown
  float timerTempo = 0.0f;    // game seconds since the first command, stopped by the victory
  float oldTimeScale = 1.0f;  // saved by BloccaTempo and by an arcade death
  float deltaTime = 0.0f;     // this frame's game frame time
  Transform* oggettiTunnel[3] = {nullptr, nullptr, nullptr};
  Transform* oggettoTunnelDaSuperare = nullptr;
  bool bloccoSottoDisattivato = false;
  BloccoLivello bloccoCorrente;
  BloccoLivello bloccoPrecedente;
  BloccoLivello bloccoSuccessivo;
  std::shared_ptr<AssetAmbientazione> assetAmbientazioneCaricato;
  std::shared_ptr<ClipRegistrata> clipRegistrata;  // the last gameplay recording
  bool hasBloccoPrecedente = false;  // Arcade: bloccoPrecedente holds a block still standing
  RisultatiStory risultatiStory;
  RisultatiRace risultatiRace;
  RisultatiArcade risultatiArcade;
  bool isCooldownFinito = false;  // the 3-2-1 countdown has ended
  // Seconds of timerTempo already added to the save record's play time: a
  // death, a continue and a reset each add only what was not counted yet.
  float tempoDiGiocoRegistrato = 0.0f;
  int morti = 0;  // deaths in this run (for the run report)
  int cambiAmbientazione = 0;  // Arcade: environment changes so far (for the run report)

  // What a level run tells the parts that plug into it (boss fight, post-game screens).
  EventiPartita eventiPartita;

  // ---- queries ----
  bool IsStory() const override { return modalita == Modalita::Story; }
  bool IsArcade() const override { return modalita == Modalita::Arcade; }
  bool IsRace() const override { return modalita == Modalita::Race; }
  bool IsControllerPresente() const override { return controllerPresente; }
  Skin PrendiSkin(TipoMano tipoMano) const override;
  // The level in play: the game controller's, else the builder's own.
  const Livello* LivelloCorrente() const;
  // The height of the climber's hands' midpoint (world units), 0 before they exist.
  float AltezzaBaricentro() const;

  // ---- called by the climber ----
  void Partito() override;
  void EseguiEventiPiolo() override;
  void FermaOstacoli(float time = 0) override;
  void Muori(TipoMorte tipo) override;
  void Vinto() override;
  void TutorialCompleto(bool cancellato = false) override;

  // ---- called by others ----
  void Rinasci();
  void OggettiTunnelImpostati() override;
  void AppariTutorial(const DatiTutorial* dati, Tutorial* scheda = nullptr);
  void CambiaDescrizioneBloccoAmbientazioneArcade(bool prendiSuccessiva = true);
  // The next environment's blend at the difficulty of a height (world units): the checkpoint's mark.
  void CambiaDescrizioneBloccoArcadeAllAltezza(float altezza);
  uint32_t SemeArcade() const;  // the Arcade run's seed
  void CambiaAmbientazioneSuccessivaArcade();
  void CooldownFinito() { isCooldownFinito = true; }  // the countdown overlay is done

  // ---- what the ladder and the HUD read (ControllerLivelloViste.cpp) ----
  IControllerGioco* ControllerGioco() const override { return controllerPresente ? controller : nullptr; }
  Giocatore* PrendiGiocatore() const override;
  EditorLivelli* PrendiEditorLivelli() const override;
  Interfaccia* PrendiInterfaccia() const override;
  bool IsPartito() const override { return isPartito; }
  bool IsOstacoliFermi() const override { return ostacoliFermi; }
  const VariabiliLivello& PrendiVariabili() const override { return variabili; }
  int LunghezzaBlocchiArcade() const override { return lunghezzaBlocchiArcade; }
  void SetAmbientazione(Ambientazione a) override { ambientazione = a; }
  bool IsTutorialAttivo() const override { return isTutorialAttivo; }
  bool IsTutorialSkippabile() const override { return isTutorialSkippabile; }
  const std::vector<TipoComandoInput>& ComandoNecessarioTutorial() const override { return comandoNecessarioTutorial; }
  void ApriGliOcchi(float modificatore) override;
  bool IsInGioco() const override;
  bool IsRageMode() const override;
  InfoLivelloHud InfoHud() const override;

  // ---- Arcade ----
  // The environment after `a` in the cycle 0 … 9 (wrapping), skipping every
  // excluded one; `a` itself when every other one is excluded.
  static Ambientazione ProssimaAmbientazione(Ambientazione a, const std::vector<Ambientazione>& escluse);
  // The next environment of this run: also skips those without an asset.
  Ambientazione ProssimaAmbientazioneArcade(Ambientazione a) const;
  bool IsEsclusaInArcade(Ambientazione a) const;

  // ---- operations addressable by name (no arguments) ----
  void TutorialTapToClimb();
  void TutorialTapToHang();
  void TutorialSwipeToSwap();
  void TutorialTapToShoot();
  void TutorialBreakEnergySphere();
  void TutorialDontTapToExplode();
  void RiprendiOstacoli();
  void BloccaTempo();
  void SbloccaTempo();
  void TornaAllaHome();
  void ResettaLivello();
  void ResettaScena();
  void CaricaAssetAmbientazioneSelezionata();
  void SvuotaAssetAmbientazione();
  void Cancella();
  void Provaaa();

  // ---- events ----
  void CaricaEventi(const Livello* livello);
  void EseguiEventiUpdate();
  // Runs the operation the event names, then marks it consumed.
  void ChiamaEvento(EventoLivelloRuntime& evento);
  // Runs a parameterless operation by name ("Nome", or "campo.Nome" / "Tipo.Nome"
  // for the builder); false (logged) when there is none.
  bool InvocaPerNome(const std::string& nome);
  // The names ChiamaEvento accepts on this controller.
  static std::vector<std::string> NomiOperazioni();

  // ---- recording, environment assets ----
  // The share screen routine: the share canvas over the result, then the recording stops.
  Routine EntraCanvasShare(std::string punteggio);
  void IniziaRegistrazione();
  void FineRegistrazione();
  void CaricaAssetAmbientazione(Ambientazione a);

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The run's outcome for the headless report ("climb" section): won, dead
  // (and how) or playing, metres, level clock, combos, deaths, respawns, the
  // climber's state and hand heights.
  void CompilaRapporto(Json& sezione) const;

  // ---- pieces ----
  // The rules of the mode in play (`modalita`, read when asked, so a mode set
  // before the level starts is the one that runs).
  RegoleModalita& Regole() const;
  RegistroRisultati& Registro() const { return *registro_; }
  const PrimaVistaPioli& PrimaVista() const { return *primaVista_; }

 private:
  Routine InizioLivello();
  void AggiornaTunnel();
  // The track to play: Arcade's list, the level's own, else the environment's (empty: none).
  std::string ScegliBrano(const Livello* livello) const;

  std::unique_ptr<RegistroRisultati> registro_;
  std::unique_ptr<EventiLivello> eventi_;
  std::unique_ptr<TutorialLivello> tutorialLivello_;
  std::unique_ptr<PrimaVistaPioli> primaVista_;
  std::unique_ptr<RegoleStory> regoleStory_;
  std::unique_ptr<RegoleArcade> regoleArcade_;
  std::unique_ptr<RegoleRace> regoleRace_;
};

}  // namespace vc
