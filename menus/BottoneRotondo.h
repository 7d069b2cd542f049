// BottoneRotondo: the round shortcut buttons of the menus (achievements,
// leaderboards, daily goals, shop). Bind Premuto() to the button's tap; the
// badge is the notification dot.
#pragma once

#include "core/Modalita.h"
#include "core/ProgressoDailyReward.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace vc {

class GameObject;
class Image;
class Modale;

class BottoneRotondo : public Component {
 public:
  enum class TipoBottone : int32_t { Achievement = 0, Leaderboard = 1, Personalizzato = 2, DailyReward = 3, Shop = 4 };

  // ---- configuration (editor-set) ----
  Ref<GameObject> badge;
  TipoBottone tipoBottone = TipoBottone::Personalizzato;
  std::string idLeaderboard;
  Modalita modalita = Modalita::Story;
  Ref<Modale> modale;
  Ref<GameObject> scrittaComeBackTomorrow;
  Ref<Image> sfondo;
  Ref<Image> diamante;
  Color coloreSfondoGrayed{0.55f, 0.55f, 0.55f, 1.0f};
  Color coloreDiamanteGrayed{0.4f, 0.4f, 0.4f, 1.0f};

  void Start() override;

  void Premuto();
  void SetNotifica(bool attiva);
  void ImpostaDaily();
  void ImpostaShop();

  bool IsAchievement() const { return tipoBottone == TipoBottone::Achievement; }
  bool IsLeaderboard() const { return tipoBottone == TipoBottone::Leaderboard; }
  bool IsPersonalizzato() const { return tipoBottone == TipoBottone::Personalizzato; }
  bool IsDailyReward() const { return tipoBottone == TipoBottone::DailyReward; }
  bool IsShop() const { return tipoBottone == TipoBottone::Shop; }

 private:
  // The save's daily state of this button's mode (Story for any other mode).
  StatoDailyReward StatoDaily() const;
};

}  // namespace vc
