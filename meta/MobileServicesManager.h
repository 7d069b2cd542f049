// MobileServicesManager: the game's thin wrapper of the platform's game
// services. Every call but sign-out is skipped while the game services are
// not initialised, so the game plays fully offline. The package runtime of a
// phone's services has no stand-in here: it is ready once Inizializza ran.
// After every successful sign-in the achievements the save has completed are
// sent again, so those completed offline reach the platform.
#pragma once

#include "engine/GameServices.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vc {

class MobileServicesManager : public SingletonIstanziabile<MobileServicesManager> {
 public:
  using CallbackSalvataggio = std::function<void(SavedGamePtr salvataggio, const std::string& errore)>;
  using CallbackLettura = std::function<void(SavedGamePtr salvataggio, const std::string& dati, const std::string& errore)>;

  bool isLoggedIn = false;        // the last sign-in result
  SavedGamePtr salvataggioCloud;  // the last cloud saved game opened; kept until the app ends
  // Opens answered so far (successful or not): a waiter tells its own open from an earlier one.
  int64_t apertureConcluse = 0;
  int64_t apertureRichieste = 0;
  bool isAccessoFallito = false;  // the last sign-in failed (a waiter need not wait longer)

  bool isInizializzato() const { return isPackageInizializzato; }
  bool isGameServicesInizializzato() const { return GameServices::Instance().IsInitialized(); }

  void Awake() override;
  void Inizializza();
  void InizializzaGameServices();

  void MostraAchievement();
  // Not ready: starts the services' initialisation instead. An empty name lists every leaderboard.
  void MostraLeaderboard(const std::string& idLeaderboard);
  // A score to a leaderboard; skipped without initialised game services.
  void SubmitScore(int64_t punteggio, const std::string& nomeLeaderboard, std::function<void(bool)> callback = {});
  void CaricaPunteggioLocale(const std::string& nomeLeaderboard,
                             std::function<void(const std::string&, std::optional<int64_t>)> callback);
  void SbloccaAchievement(const std::string& nomeAchievement);
  void AumentaProgressoAchievement(const std::string& nomeAchievement, float percentuale);
  void SignOut();
  // Sends every achievement the save has completed (unlocks made offline reach the platform).
  void ReinviaAchievementCompletati();
  // The platform's screens' texts (titles of the achievements and boards) in the player's language.
  void AggiornaTesti();
  static constexpr const char* kLeaderboard[] = {
      "leaderboard_story",        "leaderboard_arcade",        "leaderboard_lucky_hand",
      "leaderboard_unlucky_hand", "leaderboard_race_monday",   "leaderboard_race_tuesday",
      "leaderboard_race_wednesday", "leaderboard_race_thursday", "leaderboard_race_friday",
      "leaderboard_race_saturday", "leaderboard_race_sunday"};
  int64_t sblocchiInviati = 0;  // unlock requests sent (the run report, tests)

  // Returns the number of this open (compare with apertureConcluse); 0 when skipped.
  int64_t ApriSalvataggioCloud(const std::string& nomeSalvataggio);
  void ScriviSalvataggioCloud(const SavedGamePtr& salvataggio, const std::string& dati, CallbackSalvataggio callback);
  void LeggiSalvataggioCloud(const SavedGamePtr& salvataggio, CallbackLettura callback);

  static constexpr const char* kNonAperto = "Errore salvataggio: Devi prima aprire il salvataggio prima di scrivere";

 private:
  bool isPackageInizializzato = false;
  bool isAgganciato = false;
};

}  // namespace vc
