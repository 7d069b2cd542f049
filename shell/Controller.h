// Controller: the game controller that lives for the whole run of the app
// and holds the save record. Only the members play calls exist so far; the
// game controller and save data work fill it in. The floors below the shell
// reach it as IControllerGioco.
#pragma once

#include "core/IControllerGioco.h"
#include "core/Modalita.h"
#include "core/RisultatoArcade.h"
#include "core/SalvataggioVerticora.h"
#include "core/TipoMenu.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

namespace vc {

class AchievementManager;
class DailyRewardManager;
class Livello;

class Controller : public SingletonIstanziabile<Controller>, public IControllerGioco {
 public:
  // Makes the instance slot the one IControllerGioco::Attivo reads, and sends
  // the play events to the managers below.
  Controller();

  SalvataggioVerticora salvataggio;
  AchievementManager* achievementManager = nullptr;
  DailyRewardManager* dailyRewardManager = nullptr;

  void Salva(bool salvaAncheInCloud = true) override;  // writes the record: filled by the save data work

  Modalita modalita = Modalita::Story;         // the mode being played
  std::shared_ptr<Livello> livelloDaCaricare;  // the level the play scene builds
  bool isResetting = false;                    // the play scene reloads after a death

  SalvataggioVerticora& Salvataggio() override { return salvataggio; }
  Modalita PrendiModalita() const override { return modalita; }
  std::shared_ptr<Livello> PrendiLivelloDaCaricare() const override { return livelloDaCaricare; }
  bool IsResetting() const override { return isResetting; }
  void SetResetting(bool resetting) override { isResetting = resetting; }

  // The level's position in the story list (1-based, or 0-based): filled by the game controller work.
  int GetNumeroLivello(const Livello* livello, bool parteDaZero = false) const override;
  // Playing time of a mode: filled by the save data work.
  void AggiungiTempoDiGioco(float secondi, Modalita modalitaGioco) override;
  // One more death in a story level: filled by the save data work.
  void AumentaMortiProgressoLivello(const Livello* livello) override;
  // A story level's new best stars, then a save: filled by the save data work.
  void SalvaProgressoLivello(const Livello* livello, int stelle) override;
  // Back to a menu screen: filled by the game controller work.
  void CambiaScena(TipoMenu menu) override;
  // Loads a level by name and plays it: filled by the game controller work.
  void CaricaLivello(const std::string& nomeLivello, Modalita modalitaGioco) override;

  // NewRecord when the distance (metres) beats the stored recordArcade; the caller stores it.
  RisultatoArcade NuovoPunteggioArcade(int metriPercorsi) const override;
  void SubmitRecordArcadeOnline() override;           // leaderboard: filled by the game services work
  void SubmitRecordStoryOnline() override;            // leaderboard: filled by the game services work
  void SubmitRecordRaceOnline(int giorno) override;   // leaderboard: filled by the game services work
};

}  // namespace vc
