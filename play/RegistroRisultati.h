// RegistroRisultati: the one place that decides whether a level run's
// results are recorded. With a game controller (IControllerGioco::Attivo(),
// the normal game) they go into its save record, its leaderboards, its
// achievement and daily-goal event lists and analytics;
// in a scene started on its own there is none, and every operation here is a
// no-op — so the mode rules compute their results the same way in both cases
// and never test for the controller themselves.
//
// Play time is added in parts: each call adds only the part of the level
// clock not counted yet (ControllerLivello::tempoDiGiocoRegistrato), so a
// death, a continue and a reset never count the same seconds twice.
#pragma once

#include <cstdint>
#include <optional>

#include "core/EventoAchievement.h"
#include "core/Modalita.h"
#include "play/RisultatiArcade.h"

#include <cstddef>

namespace vc {

class IControllerGioco;
class ControllerLivello;
class Livello;
class RisultatiRace;
class RisultatiStory;

class RegistroRisultati {
 public:
  explicit RegistroRisultati(ControllerLivello& livello) : livello_(livello) {}

  // Looks the game controller up (the level controller's Awake).
  void Collega();
  // The game controller results go to; null when nothing is recorded.
  IControllerGioco* Gioco() const { return gioco_; }
  bool Attivo() const { return gioco_ != nullptr; }

  // Adds the part of the level clock not yet counted to the mode's play time.
  void TempoDiGioco(Modalita modalita);
  void Achievement(EventoAchievement evento, int valore) const;

  // Story: the level's first try without a star is reported to analytics.
  void InizioStory(int numeroLivello) const;
  // Story: play time and one more death on the level.
  void MorteStory(const Livello* livello);
  // Story victory: the stars had before (into `risultati`), the better result
  // saved (a first perfect one earns a diamond), achievements, the daily goal,
  // the first completion reported to analytics.
  void VittoriaStory(const Livello* livello, RisultatiStory& risultati);
  // Race: the weekday's stored record (0: none, or nothing recorded).
  int RecordRace(size_t giorno) const;
  // Race victory: a record is saved and submitted; achievements, the daily goal.
  void VittoriaRace(const RisultatiRace& risultati);
  // End of an Arcade run of `metri`: the result against the stored record
  // (saved and submitted when beaten), play time, achievement and daily goal;
  // a run of a day's challenge (`giornoSfida`, UTC) also against that day's best.
  RisultatiArcade FineArcade(int metri, std::optional<int64_t> giornoSfida = std::nullopt);

 private:
  ControllerLivello& livello_;
  IControllerGioco* gioco_ = nullptr;
};

}  // namespace vc
