// AchievementManager: matches each reported play event against the authored
// achievements (content/Resources/Achievement/, in their listed order). An
// achievement's progress is found in the save by its id, never by position,
// so a reordered or grown list pays nothing twice; a completed one is sent to
// the game services, flagged, toasted and pays one diamond. Unlocks made
// offline are sent again after every sign-in (MobileServicesManager).
#pragma once

#include "core/EventoAchievement.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "meta/Achievement.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

class ProgressoAchievement;
class SalvataggioVerticora;

class AchievementManager : public Component {
 public:
  std::vector<std::shared_ptr<const Achievement>> listaAchievement;  // loaded on wake when empty
  // The earned diamond's toast text (2 s at the bottom, shown by whoever listens).
  EventList<const std::string&> onToast;

  void Awake() override;
  void ControllaAchievement(EventoAchievement evento, int valore);
  void CompletaAchievement(const Achievement& achievement, int numeroAchievement);

  // The shipped list, read once.
  static const std::vector<std::shared_ptr<const Achievement>>& ListaAutorata();
  // The ids of the shipped list, in order (the save's normalisation sizes its entries by them).
  static std::vector<std::string> IdentificativiAchievement();
  // The save's entry for an id, created (not completed) when missing.
  static ProgressoAchievement& ProgressoDi(SalvataggioVerticora& salvataggio, const std::string& id);
};

}  // namespace vc
