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
// that copy ends. The menus and the scene changes are the next work. The
// floors below the shell reach it as IControllerGioco.
#pragma once

#include "core/IControllerGioco.h"
#include "core/Modalita.h"
#include "core/RisultatoArcade.h"
#include "core/SalvataggioVerticora.h"
#include "core/TipoMenu.h"
#include "engine/Routine.h"
#include "framework/Singleton.h"
#include "shell/SaveManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vc {

class AchievementManager;
class DailyRewardManager;
class Livello;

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

  SalvataggioVerticora salvataggio;
  std::string stringaSalvataggio;  // the text of the last save
  AchievementManager* achievementManager = nullptr;
  DailyRewardManager* dailyRewardManager = nullptr;
  std::vector<std::shared_ptr<Livello>> listaLivelli;  // the story levels, in order

  bool isSalvandoInCloud = false;  // a cloud copy is running
  bool inizializzato = false;      // the record has been chosen and normalised
  // Where the record came from at start-up: "new", "local", "backup" or "cloud".
  std::string origineSalvataggio = "new";
  // The cloud copy's content is known (read at start-up or by a copy): only then is it written.
  bool isCloudNoto = false;

  // Tests, benchmarks and tools that must not touch the player's save: nothing is read or written.
  static inline bool salvataggioDisattivato = false;

  Modalita modalita = Modalita::Story;         // the mode being played
  std::shared_ptr<Livello> livelloDaCaricare;  // the level the play scene builds
  bool isResetting = false;                    // the play scene reloads after a death

  // Start-up: the save store, the services, the record; `inizializzato` when done.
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
  // The story levels "Livelli/Livello_1", 2, … up to the first missing one.
  void CaricaListaLivelli();

  // The level's position in the story list (1-based, or 0-based); 0 for a level not in it.
  int GetNumeroLivello(const Livello* livello, bool parteDaZero = false) const override;
  void AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco) override;
  void AumentaMortiProgressoLivello(const Livello* livello) override;
  // A story level's new best stars, then a save (the caller only asks with more stars).
  void SalvaProgressoLivello(const Livello* livello, int stelle) override;
  // Back to a menu screen: filled by the game controller work.
  void CambiaScena(TipoMenu menu) override;
  // Loads a level by name and plays it: filled by the game controller work.
  void CaricaLivello(const std::string& nomeLivello, Modalita modalitaGioco) override;

  // NewRecord when the distance (metres) beats the stored recordArcade; the caller stores it.
  RisultatoArcade NuovoPunteggioArcade(int metriPercorsi) const override;
  void SubmitRecordArcadeOnline() override;            // leaderboard: filled by the game services work
  void SubmitRecordStoryOnline() override;             // leaderboard: filled by the game services work
  void SubmitRecordRaceOnline(int giorno) override;    // leaderboard: filled by the game services work

  // The local clock's ticks (100 ns since 0001-01-01, local time).
  static int64_t TickOrologioLocale();

  void Awake() override;
  void OnDestroy() override;

 private:
  void CompilaRapporto(Json& sezione) const;
  // The entry of a level in the story list; none (logged) for a level not in it.
  ProgressoLivello* ProgressoDi(const Livello* livello, const char* cosa);
  // Decodes a cloud text into `candidato`; false (logged) when it is not a record.
  bool LeggiTestoCloud(const std::string& dati, SalvataggioVerticora& candidato) const;
  Routine RoutineSalvaInCloud(std::string testo);

  std::optional<RisultatoCaricamento<SalvataggioVerticora>> localeAllAvvio;  // read by AvviaSalvataggio
  std::optional<std::string> testoCloudInAttesa;  // a save made while a copy ran
  int64_t ultimoTimeStamp = 0;
};

}  // namespace vc
