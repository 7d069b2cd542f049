// Controller: the game controller that lives for the whole run of the app
// and holds the save record. Only the members play calls exist so far; the
// game controller and save data work fill it in.
#pragma once

#include "framework/Singleton.h"
#include "play/Modalita.h"
#include "shell/RisultatoArcade.h"
#include "shell/SalvataggioVerticora.h"
#include "shell/TipoMenu.h"

#include <memory>
#include <string>

namespace vc {

class AchievementManager;
class DailyRewardManager;
class Livello;

class Controller : public SingletonIstanziabile<Controller> {
 public:
  SalvataggioVerticora salvataggio;
  AchievementManager* achievementManager = nullptr;
  DailyRewardManager* dailyRewardManager = nullptr;

  void Salva(bool salvaAncheInCloud = true);  // writes the record: filled by the save data work

  Modalita modalita = Modalita::Story;         // the mode being played
  std::shared_ptr<Livello> livelloDaCaricare;  // the level the play scene builds
  bool isResetting = false;                    // the play scene reloads after a death

  // The level's position in the story list (1-based, or 0-based): filled by the game controller work.
  int GetNumeroLivello(const Livello* livello, bool parteDaZero = false) const;
  // Playing time of a mode: filled by the save data work.
  void AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco);
  // One more death in a story level: filled by the save data work.
  void AumentaMortiProgressoLivello(const Livello* livello);
  // A story level's new best stars, then a save: filled by the save data work.
  void SalvaProgressoLivello(const Livello* livello, int stelle);
  // Back to a menu screen: filled by the game controller work.
  void CambiaScena(TipoMenu menu);
  // Loads a level by name and plays it: filled by the game controller work.
  void CaricaLivello(const std::string& nomeLivello, Modalita modalitaGioco);

  // NewRecord when the distance (metres) beats the stored recordArcade; the caller stores it.
  RisultatoArcade NuovoPunteggioArcade(int metriPercorsi) const;
  void SubmitRecordArcadeOnline();              // leaderboard: filled by the game services work
  void SubmitRecordStoryOnline();               // leaderboard: filled by the game services work
  void SubmitRecordRaceOnline(int giorno);      // leaderboard: filled by the game services work
};

}  // namespace vc
