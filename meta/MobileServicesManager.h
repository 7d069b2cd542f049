// MobileServicesManager: the game's thin wrapper of the platform's game
// services. Every call but sign-out is skipped while the game services are
// not initialised, so the game plays fully offline. The package runtime of a
// phone's services has no stand-in here: it is ready once Inizializza ran.
#pragma once

#include "engine/GameServices.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <functional>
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

  // A score to a leaderboard; skipped without initialised game services.
  void SubmitScore(const std::string& idLeaderboard, int64_t punteggio);
  void MostraAchievement();
  void MostraLeaderboard(const std::string& idLeaderboard);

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
