/*
 * Passes the game's requests on to GameServices, mostly after checking that the services are
 * initialised. InizializzaGameServices attaches the sign-in handlers, which keep the login flags
 * current and send completed achievements again. Cloud saves follow an order: an open leaves its
 * result in salvataggioCloud, and reading or writing needs a saved game that is open. Handlers
 * defined here hold a Ref and check it, so an answer arriving after the manager is gone does
 * nothing.
 */
#include "meta/MobileServicesManager.h"

#include "core/IControllerGioco.h"
#include "engine/Log.h"
#include "meta/AchievementManager.h"
#include "meta/TestiMeta.h"

#include <algorithm>

namespace vc {

void MobileServicesManager::Awake() { Inizializza(); }

void MobileServicesManager::Inizializza() { isPackageInizializzato = true; }

void MobileServicesManager::InizializzaGameServices() {
  GameServices& servizi = GameServices::Instance();
  // Both conditions are needed: services that are initialised but signed out go on to Initialize,
  // so this call can also retry a sign-in.
  if (servizi.IsInitialized() && servizi.IsSignedIn()) return;
  // The handlers are persistent, so they are attached only once. A second set would send all the
  // completed achievements twice at each sign-in.
  if (!isAgganciato) {
    isAgganciato = true;
    Ref<MobileServicesManager> self(this);
    servizi.onSignInSucceeded.AddPersistent([self] {
      if (MobileServicesManager* m = self.Get()) {
        m->isLoggedIn = true;
        m->isAccessoFallito = false;
        m->ReinviaAchievementCompletati();
      }
    });
    servizi.onSignInFailed.AddPersistent([self](const std::string& errore) {
      if (MobileServicesManager* m = self.Get()) {
        m->isLoggedIn = false;
        m->isAccessoFallito = true;
        Debug::LogWarning("MobileServicesManager: accesso fallito: " + errore);
      }
    });
  }
  // Cleared before the new attempt, so a waiter does not take the previous failure for this one.
  // The handlers are already attached, so an answer during Initialize is heard.
  isAccessoFallito = false;
  servizi.Initialize();
}

// Rebuilt before a screen opens, so the texts follow the translations in use at that moment.
void MobileServicesManager::AggiornaTesti() {
  GameServicesTexts t;
  auto testo = [](const std::string& nome) { return TestiMeta::Testo("Testi/Servizi/" + nome); };
  t.achievementsTitle = testo("Achievement");
  t.leaderboardsTitle = testo("Leaderboard");
  t.unlockedFormat = testo("Sbloccati");
  t.best = testo("Migliore");
  t.table = testo("Tabella");
  t.you = testo("Tu");
  t.noScore = testo("NessunPunteggio");
  t.close = testo("Chiudi");
  for (const auto& a : AchievementManager::ListaAutorata())
    t.achievements.push_back({a->idAchievement, a->titolo.GetStringaTradotta(), a->descrizione.GetStringaTradotta(), false});
  for (const char* id : kLeaderboard) {
    const std::string nome(id);
    // The board's id doubles as its text key. Searching from position 0 tests only the prefix, so
    // leaderboard_race_monday sets the last flag and leaderboard_arcade does not.
    t.leaderboards.push_back({nome, testo(nome), "", nome.rfind("leaderboard_race_", 0) == 0});
  }
  GameServices::Instance().SetTexts(std::move(t));
}

void MobileServicesManager::MostraAchievement() {
  if (!isGameServicesInizializzato()) return;
  AggiornaTesti();
  GameServices::Instance().ShowAchievements();
}

void MobileServicesManager::MostraLeaderboard(const std::string& idLeaderboard) {
  if (!isGameServicesInizializzato()) {
    // The board does not open by itself once the services are ready; the player has to ask again.
    InizializzaGameServices();
    return;
  }
  AggiornaTesti();
  GameServices::Instance().ShowLeaderboard(idLeaderboard);
}

void MobileServicesManager::SubmitScore(int64_t punteggio, const std::string& nomeLeaderboard,
                                        std::function<void(bool)> callback) {
  // A skipped call drops the callback without running it, so a caller must not wait for an answer
  // while the services are not initialised.
  if (!isGameServicesInizializzato()) return;
  GameServices::Instance().SubmitScore(nomeLeaderboard, punteggio, std::move(callback));
}

void MobileServicesManager::CaricaPunteggioLocale(const std::string& nomeLeaderboard,
                                                  std::function<void(const std::string&, std::optional<int64_t>)> callback) {
  if (!isGameServicesInizializzato()) return;
  GameServices::Instance().LoadPlayerScore(nomeLeaderboard, std::move(callback));
}

void MobileServicesManager::SbloccaAchievement(const std::string& nomeAchievement) {
  if (!isGameServicesInizializzato()) return;
  // Counts requests, not achievements: one sent again after a sign-in counts again, and one
  // skipped offline does not count.
  ++sblocchiInviati;
  GameServices::Instance().UnlockAchievement(nomeAchievement, {});
}

void MobileServicesManager::AumentaProgressoAchievement(const std::string& nomeAchievement, float percentuale) {
  if (!isGameServicesInizializzato()) return;
  // The cast drops the fraction after clamping: 33.9 sends 33 steps, 150 sends 100, and 0.7
  // becomes 0 and sends nothing.
  const int passi = static_cast<int>(std::clamp(percentuale, 0.0f, 100.0f));
  if (passi > 0) GameServices::Instance().IncrementAchievement(nomeAchievement, passi, {});
}

void MobileServicesManager::SignOut() {
  GameServices::Instance().SignOut();
  isLoggedIn = false;
}

void MobileServicesManager::ReinviaAchievementCompletati() {
  IControllerGioco* controller = IControllerGioco::Attivo();
  if (!controller) return;
  // No record is kept of which unlocks arrived, so each sign-in sends the whole completed list
  // again.
  for (const ProgressoAchievement& p : controller->Salvataggio().listaProgressoAchievement)
    if (p.completato && !p.idAchievement.empty()) SbloccaAchievement(p.idAchievement);
}

int64_t MobileServicesManager::ApriSalvataggioCloud(const std::string& nomeSalvataggio) {
  if (!isGameServicesInizializzato()) return 0;
  // Real opens are numbered from 1, which leaves 0 free for a skipped call. A caller given 3 waits
  // until apertureConcluse reaches 3.
  const int64_t numero = ++apertureRichieste;
  Ref<MobileServicesManager> self(this);
  GameServices::Instance().OpenSavedGame(nomeSalvataggio, [self, numero](SavedGamePtr salvataggio, const std::string& errore) {
    MobileServicesManager* m = self.Get();
    if (!m) return;
    // A failed open leaves the previous saved game in place, so a non-null salvataggioCloud alone
    // does not prove that the latest open succeeded.
    if (salvataggio && salvataggio->isOpen) m->salvataggioCloud = std::move(salvataggio);
    else Debug::LogWarning(errore);
    // Raised after the result is stored, so a waiter that sees its number also finds the saved
    // game. The maximum keeps the count from falling when answers come out of order: 2 followed by
    // 1 stays at 2.
    m->apertureConcluse = std::max(m->apertureConcluse, numero);
  });
  return numero;
}

void MobileServicesManager::ScriviSalvataggioCloud(const SavedGamePtr& salvataggio, const std::string& dati,
                                                   CallbackSalvataggio callback) {
  if (!isGameServicesInizializzato()) return;
  // A refused write only logs the warning; the callback does not run. LeggiSalvataggioCloud
  // behaves the same way.
  if (!salvataggio || !salvataggio->isOpen) {
    Debug::LogWarning(kNonAperto);
    return;
  }
  GameServices::Instance().WriteSavedGame(salvataggio, dati, std::move(callback));
}

void MobileServicesManager::LeggiSalvataggioCloud(const SavedGamePtr& salvataggio, CallbackLettura callback) {
  if (!isGameServicesInizializzato()) return;
  if (!salvataggio || !salvataggio->isOpen) {
    Debug::LogWarning(kNonAperto);
    return;
  }
  GameServices::Instance().ReadSavedGame(salvataggio, std::move(callback));
}

}  // namespace vc
