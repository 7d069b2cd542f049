// Controller: the game controller that lives for the whole run of the app
// and holds the save record.
//
// The record: at start-up AvviaSalvataggio chooses between the local file and
// the cloud copy (the newer stamp wins, a tie keeps the local one, and the
// winner keeps whatever only grows from the other), normalises it, counts the
// start-up and saves. Salva writes the local file (off the frame) and, when
// asked, copies the same text to the cloud. A cloud whose content is not known
// (its read timed out or failed) is never written over: the copy first reads
// it and keeps its progress. A save asked for while a copy runs is sent when
// that copy ends.
//
// The shell: AvviaShell runs the start-up (curtain as splash, the record, the
// first menu after 1 s, the menu track, `inizializzato`); CambiaScena swaps
// "Menu" and "Gioco" behind the curtain (one change at a time); toasts come
// from `poolToast`. The floors below reach it as IControllerGioco, the menu
// router above it is reached as IControllerMenu.
#pragma once

#include "core/IControllerGioco.h"
#include "core/Modalita.h"
#include "core/RisultatoArcade.h"
#include "core/SalvataggioVerticora.h"
#include "core/TipoMenu.h"
#include "core/TipoToast.h"
#include "engine/AudioClip.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"
#include "services/TracciaMusicale.h"
#include "shell/DatiToast.h"
#include "shell/SaveManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vc {

class AchievementManager;
class DailyRewardManager;
class Intercettatore;
class Livello;
class Loader;
class PoolSystem;
class RectTransform;
class Transizione;

// Development switches of the shell.
struct ImpostazioniDebug {
  bool developmentMode = false;
  TipoMenu elementoInizialeCaroselloMain = TipoMenu::Story;  // the main menu's first card in focus
  bool attivaMainMenu = false;
};

// The four places of the toasts: hidden and shown, at the top and at the bottom.
struct OpzioniToast {
  RectTransform* posizioneAltoNascosto = nullptr;
  RectTransform* posizioneBassoNascosto = nullptr;
  RectTransform* posizioneAlto = nullptr;
  RectTransform* posizioneBasso = nullptr;
};

class Controller : public SingletonIstanziabile<Controller>, public IControllerGioco {
 public:
  // Makes the instance slot the one IControllerGioco::Attivo reads, and sends
  // the play events to the managers below.
  Controller();

  // Configuration.
  std::string nomeSalvataggio = "saveData";       // the save store's key
  std::string nomeSalvataggioCloud = "saveData";  // the cloud saved game's name
  bool salvataggioCriptato = false;               // Base64 value and file name
  float tempoMassimoAttesa = 5.0f;                // real seconds for each wait on the services
  ImpostazioniDebug impostazioniDebug;
  int accensioniMinimePerValutazione = 3;    // start-ups before the rating request
  int livelloStoriaMinimoPerValutazione = 4;  // next story level to play (0-based) before it
  Ref<GameObject> menuIniziale;               // root of the first menu screen
  PoolSystem* poolToast = nullptr;
  OpzioniToast opzioniToast;
  DatiToast toastDiProva;
  AudioClipPtr suonoBottonePremuto, suonoBottoneTap, suonoBloccato, suonoIndietro;
  TracciaMusicale tracciaMainMenu{"Menu"};
  Loader* loader = nullptr;
  Transizione* spinner = nullptr;
  Intercettatore* intercettatore = nullptr;

  SalvataggioVerticora salvataggio;
  std::string stringaSalvataggio;  // the text of the last save
  AchievementManager* achievementManager = nullptr;
  DailyRewardManager* dailyRewardManager = nullptr;
  std::vector<std::shared_ptr<Livello>> listaLivelli;  // the story levels, in order

  bool isSalvandoInCloud = false;  // a cloud copy is running
  bool isSalvataggioScelto = false;  // the record has been chosen and normalised
  bool inizializzato = false;      // start-up has finished (never goes back)
  bool isCambiandoScena = false;   // a scene change is running
  // Where the record came from at start-up: "new", "local", "backup" or "cloud".
  std::string origineSalvataggio = "new";
  // The cloud copy's content is known (read at start-up or by a copy): only then is it written.
  bool isCloudNoto = false;

  // Tests, benchmarks and tools that must not touch the player's save: nothing is read or written.
  static inline bool salvataggioDisattivato = false;

  Modalita modalita = Modalita::Story;         // the mode being played
  std::shared_ptr<Livello> livelloDaCaricare;  // the level the play scene builds
  bool isResetting = false;                    // the play scene reloads after a death
  Modalita modalitaDalQualeSiamoUsciti = Modalita::Story;  // the mode of the last scene change
  int menuInizialePremuto = 0;                 // the main menu's last card pressed

  // The app's start-up routine: curtain, record, first menu, menu track; `inizializzato` at its end.
  void AvviaShell();
  // The record alone (what start-up does with it; a play scene started on its own runs only this).
  void AvviaSalvataggio();
  Routine ScegliSalvataggio();
  // The options screen's manual load from the cloud.
  Routine CaricaDalCloud();

  SalvataggioVerticora& Salvataggio() override { return salvataggio; }
  Modalita PrendiModalita() const override { return modalita; }
  std::shared_ptr<Livello> PrendiLivelloDaCaricare() const override { return livelloDaCaricare; }
  bool IsResetting() const override { return isResetting; }
  void SetResetting(bool resetting) override { isResetting = resetting; }
  void Salva(bool salvaAncheInCloud = true) override;
  void Carica(std::optional<SalvataggioVerticora> record);
  void SalvaInCloud(const std::string& testo);
  // The options that belong to other services: vibration and the music volume.
  void ApplicaImpostazioni();
  void ImpostaVolumeMusica(float valore);
  // The story levels "Livelli/Livello_1", 2, … up to the first missing one, read into listaLivelli
  // (the story menu's cards need them; start-up only counts them).
  void CaricaListaLivelli();
  // Counts the story levels without reading them.
  void ContaLivelliStoria();
  int NumeroLivelliStoria() const { return numeroLivelliStoria_; }

  // The level's position in the story list (1-based, or 0-based); 0 for a level not in it. The
  // list holds "Livelli/Livello_" + n at position n, so the name tells it once the levels are counted.
  int GetNumeroLivello(const Livello* livello, bool parteDaZero = false) const override;
  void AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco) override;
  void AumentaMortiProgressoLivello(const Livello* livello) override;
  // A story level's new best stars, then a save (the caller only asks with more stars).
  void SalvaProgressoLivello(const Livello* livello, int stelle) override;
  // Story/Arcade/Race: that mode's play scene; Main: the menu scene (menu look and track); any
  // other: the play scene, mode unchanged. Ignored while a change runs. A play scene with no level
  // to play (Story, Race) is refused: the menu stays and the reason is logged.
  void CambiaScena(TipoMenu menu) override;
  void CambiaModalita(Modalita m) { modalita = m; }
  // livelloDaCaricare = "Livelli/Livello_" + nome, or none when it is not there.
  void CaricaLivelloInRam(const std::string& nomeLivello);
  // Sets the mode, loads the level into memory (not for Arcade) and changes scene.
  void CaricaLivello(const std::string& nomeLivello, Modalita modalitaGioco) override;

  // ---- shell ----
  void InizializzaManager();  // the advertising service (the router calls it; once)
  void EntraLoader(bool immediato = false);
  void EsciLoader(bool immediato = false);
  void EntraSpinner();
  void EsciSpinner();
  void SalvaImpostazioni();
  // The interceptor follows menu interaction (the router tells).
  void SegueInterazione(bool interazione);

  // ---- toasts ----
  // A toast from the pool at the given place (none: the data's default); no free object, no toast.
  void Toast(const DatiToast& datiToast, float durataToast = 3.0f, std::optional<TipoToast> tipoToast = std::nullopt);
  void TogliToastAttivi();
  void ToastDiProva();
  int ToastAttivi() const;

  // The way the player went (scenes and screens, oldest first; the last 64), for the run report.
  void AnnotaPercorso(const std::string& tappa);
  const std::vector<std::string>& Percorso() const { return percorso_; }

  // ---- adverts and rating ----
  using Callback = std::function<void()>;
  // A rewarded advert; exactly one of the two callbacks runs, the failure one also when none can play.
  void ShowRewardedAd(Callback callbackSuccesso, Callback callbackFallimento);
  // Once per record, after enough start-ups and story progress.
  void ChiediValutazione();

  // NewRecord when the distance (metres) beats the stored recordArcade; the caller stores it.
  RisultatoArcade NuovoPunteggioArcade(int metriPercorsi) const override;
  void SubmitRecordArcadeOnline() override;
  void SubmitRecordStoryOnline() override;
  void SubmitRecordLuckyHandOnline();
  void SubmitRecordUnluckyHandOnline();
  void SubmitRecordRaceOnline(int giorno) override;
  // Every board; a race day with no time yet is left out (0 would rank as the best time).
  void CaricaTuttiPunteggiOnline();
  // "leaderboard_race_monday" … "leaderboard_race_sunday"; any other day gives Monday's.
  static std::string DaGiornoALeaderboard(int giorno);

  // The local clock's ticks (100 ns since 0001-01-01, local time).
  static int64_t TickOrologioLocale();

  void Awake() override;
  void AvviaMeta();
  void OnDestroy() override;

 private:
  int numeroLivelliStoria_ = 0;
  void CompilaRapporto(Json& sezione) const;
  void CompilaRapportoShell(Json& sezione) const;
  Routine RoutineAvvio();
  Routine RoutineCambiaScena(std::string scena);
  static void Invia(const std::string& idLeaderboard, int64_t punteggio);
  // The entry of a level in the story list; none (logged) for a level not in it.
  ProgressoLivello* ProgressoDi(const Livello* livello, const char* cosa);
  // Decodes a cloud text into `candidato`; false (logged) when it is not a record.
  bool LeggiTestoCloud(const std::string& dati, SalvataggioVerticora& candidato) const;
  Routine RoutineSalvaInCloud(std::string testo);

  std::optional<RisultatoCaricamento<SalvataggioVerticora>> localeAllAvvio;  // read by AvviaSalvataggio
  std::optional<std::string> testoCloudInAttesa;  // a save made while a copy ran
  int64_t ultimoTimeStamp = 0;
  std::vector<std::string> percorso_;
  bool avvioShell_ = false;  // AvviaShell ran: `inizializzato` waits for the start-up's end
  bool isManagerInizializzato_ = false;
};

}  // namespace vc
