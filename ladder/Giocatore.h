// Giocatore: the climber. It owns the two hands, turns touch gestures and key
// presses into commands in a one-slot queue (a newer command replaces an older
// one), and executes the queued command on the first frame it is allowed to
// (taps allowed and the climber idle, jumping or riding a rocket); a command
// waits at most tempoCodaInput seconds. It picks which hand moves for each
// command, keeps the climbing rhythm (which speeds the hands up), the combo and
// the rage mode, and runs death, respawn, victory and the rocket-launcher mode.
// It reports to the level controller and drives the HUD, the camera and the
// launcher. Trace lines go to the debug log only when debugLog is on.
//
// The climber's state is its fields below (read by the level, the HUD, the
// camera and the bot); three pieces it owns carry the larger concerns:
// ComandiGiocatore (the command queue and the gesture classification),
// ComboGiocatore (combo and rage mode) and VitaGiocatore (death, respawn,
// victory). The operations below keep their names and forward to them.
#pragma once

#include "core/CausaMorte.h"
#include "core/Skin.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/Direzione.h"
#include "ladder/DatiMosseConsentite.h"
#include "ladder/ImpostazioniMano.h"
#include "ladder/TipiGiocatore.h"
#include "presentation/IGiocatoreCamera.h"

#include <memory>

namespace vc {

class AudioSource;
class ComandiGiocatore;
class ComboGiocatore;
class ControllerCamera;
class IControllerLivello;
class ILanciaRazzi;
class GameObject;
class IControllerGioco;
class Interfaccia;
class Mano;
class ParticleSystem;
class Tocco;
class Transform;
struct Template;
class VibrationManager;
class VitaGiocatore;
class VolumeShaker;
enum class EventoAchievement : int32_t;

class Giocatore : public Component, public IGiocatoreCamera {
 public:
  Giocatore();
  ~Giocatore() override;

  // ---- tuning (editor-set) ----
  float velocitaAzzeramentoRitmo = 1.0f;       // rhythm lost per second
  float sogliaTempoCombo = 1.5f;               // s, combo window
  float modificatoreAzzeramentoCombo = 1.0f;   // rate the combo window runs out
  int comboNecessariePerRageMode = 100;
  float sogliaSwipeOrizzontale = 0.2f;         // normalised screen units
  float tempoCantTapDopoUnSalto = 0.3f;        // s input stays blocked after a jump
  float tempoCodaInput = 0.3f;                 // s a queued command may wait
  float velocitaMassima = 6.0f;                // units per frame the camera treats as full speed
  float emissioneMassimaParticelleRageMode = 100.0f;
  float pitchMassimoSuonoCombo = 3.0f;
  int comboMassimaShake = 30;
  bool debugLog = false;
  Skin skinDestra = Skin::Normale;             // used without a game controller
  Skin skinSinistra = Skin::Normale;
  ImpostazioniMano impostazioniMano;
  Vector2 particelleSalitaMappingVelocita{6.0f, 50.0f};  // speed → emission
  Vector2 particelleCadutaMappingVelocita{6.0f, 50.0f};
  GameObject* oggettoManoDestra = nullptr;     // the right hand's object
  const Template* modelloMano = nullptr;       // the factory that built it: the left hand is a second copy

  // ---- references (editor-set) ----
  IControllerLivello* controllerLivello = nullptr;
  ControllerCamera* controllerCamera = nullptr;
  ILanciaRazzi* controllerLanciaRazzi = nullptr;
  Transform* centro = nullptr;                 // kept at the hands' midpoint
  AudioClipPtr suonoCombo;
  AudioClipPtr suonoComboCompletata;
  AudioClipPtr suonoComboInterrotta;
  AudioClipPtr suonoVittoria;
  AudioClipPtr suonoVittoriaFuocoArtificiale;
  AudioClipPtr suonoEsplosione;
  AudioClipPtr suonoRinascita;
  AudioClipPtr suonoEntraRageMode;
  AudioClipPtr suonoInterrompiRageMode;
  AudioSource* audioSource = nullptr;          // plays the climber's one-shot sounds
  AudioSource* audioSourceRageMode = nullptr;  // looping
  VolumeShaker* volumeShakerIncandescente = nullptr;
  ParticleSystem* particelleRageMode = nullptr;
  ParticleSystem* particelleCaduta = nullptr;
  ParticleSystem* particelleVittoria = nullptr;
  ParticleSystem* particelleRinascita = nullptr;
  ParticleSystem* particelleEsplosione = nullptr;
  ParticleSystem* particelleSalita = nullptr;

  // ---- runtime state ----
  Mano* manoSinistra = nullptr;
  Mano* manoDestra = nullptr;
  StatoGiocatore stato = StatoGiocatore::Idle;
  bool isMorto = false;
  CausaMorte causaMorte = CausaMorte::Caduta;  // of the last death, told at the hand
  float tempoUltimaScossa = -1000.0f;          // game time of the last electric rung's shock
  bool canTap = true;
  bool vinto = false;
  float ritmoRaw = 0.0f;  // 0 … 1
  int combo = 0;
  bool isEligibleCombo = false;
  bool isCombo = false;
  float timerCombo = 0.0f;  // s into the combo window
  bool timerComboBloccato = false;
  int comboCompletate = 0;
  int comboInterrotte = 0;
  bool isRageMode = false;
  bool modalitaLanciaRazzi = false;
  DatiMosseConsentite mosseConsentite;
  TipoComandoInput comandoInCoda = TipoComandoInput::Nessuno;
  float timerCodaInput = 0.0f;  // s the queued command has waited
  Vector3 posizioneAttuale{0.0f};
  Vector3 posizioneFramePrecedente{0.0f};
  float velocita = 0.0f;  // world units the midpoint rose during the last frame
  float manoEvidenziata = 0.0f;
  float manoEvidenziataPrecedente = 0.0f;

  // ---- lifecycle ----
  void Awake() override;
  void Update() override;
  // Creation routine, started by the level controller: clones the left hand,
  // dresses both hands, initialises the camera, then starts the particles.
  Routine Inizializza();
  bool ManiInizializzate() const;

  // ---- touch handlers ----
  void OnTap(Tocco& tocco);
  void OnPress(Tocco& tocco);
  void OnLongPress(Tocco& tocco);
  void OnSwipe(Tocco& tocco);

  // ---- key entry points ----
  void Tap();
  void TapLeft();
  void TapRight();
  void Press();
  void LongPress();
  void SwipeUp();
  void SwipeDown();
  void SwipeLeft();
  void SwipeRight();

  // ---- moves ----
  void Sali();
  void Salta(bool pioloSalterino = false, bool eseguiPostSalto = true);
  void Appenditi();
  void ScambiaMani(bool controllaSePossibile = true);
  void Scendi();
  void Shimmy(int direzione);  // a DirezioneShimmy value
  void SparaRazzo(Direzione lato);

  // ---- called by the hands, the rungs and the level ----
  void PioloPreso(Mano* mano, bool nonContareCombo = false, bool canTapAttivo = true);
  void PioloMancato();
  void Brucia();
  void Vittoria();
  void Esplodi(bool usaParticelleGiocatore = false, bool togliOrologio = true, bool suono = true);
  void Muori(TipoMorte tipoMorte);
  // A death of a known cause (a burn, the spikes); Muori alone tells a fall from an explosion,
  // and a fall soon after an electric shock as the shock's.
  void MuoriPer(CausaMorte causa);
  void Rinasci();
  void Blocca();
  void SetElettrizzato(bool valore);
  void EntraInModalitaLanciarazzi();
  void EsciDaModalitaLanciarazzi();
  void CancellaComandoInCoda();
  void AggiungiComandoInCoda(TipoComandoInput comando);
  void SetCanTap(bool valore);
  void CambiaStato(StatoGiocatore nuovoStato);
  bool InterrompiCombo();
  bool InterrompiRageMode();
  void EntraInRageMode();
  void AumentaCombo();
  void CompletaCombo(bool suono = true, bool immediato = false, bool fineLivello = false);
  int ComboCompletateEInterrotte() const;
  Mano* PrendiManoPiuInAlto(bool snap = true) const;
  Mano* PrendiManoPiuInBasso(bool snap = true) const;
  Vector3 BaricentroMani() const;

  // ---- what the play camera follows ----
  bool HasMani() const override { return manoSinistra && manoDestra; }
  Vector3 PosizioneManoSinistra() const override;
  Vector3 PosizioneManoDestra() const override;
  int Combo() const override { return combo; }
  bool IsMorendo() const override { return stato == StatoGiocatore::Morendo; }
  bool IsSaltando() const override { return stato == StatoGiocatore::Saltando; }
  float FrazioneVelocita() const override;
  float InclinazioneMani() const;
  void VibraHeavy();
  void VibraMedium();
  bool IsDrowzyMode() const;

 private:
  friend class ComandiGiocatore;
  friend class ComboGiocatore;
  friend class VitaGiocatore;

  void AggiornaParticelle();
  void AggiornaManoEvidenziata();
  void PostSalto();
  void Log(const char* testo) const;
  void SuonoUnaVolta(const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
  void ShakeOneShot(float intensita, float tempo);
  void CameraShake();
  void ApriOcchi(float quanto);
  // The HUD and the game controller through the level controller (none in a bare scene).
  Interfaccia* Hud() const;
  IControllerGioco* ControllerDiGioco() const;
  void RiportaAchievement(EventoAchievement evento, int valore) const;

  Routine RoutinePostSalto();
  Routine RoutineScambiaMani();

  std::unique_ptr<ComandiGiocatore> comandi_;
  std::unique_ptr<ComboGiocatore> combo_;
  std::unique_ptr<VitaGiocatore> vita_;
  VibrationManager* vibrationManager_ = nullptr;
  RoutineHandle routinePostSalto_;
  RoutineHandle routineScambiaMani_;
};

}  // namespace vc
