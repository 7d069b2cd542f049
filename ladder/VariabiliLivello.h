// The per-level switches of a story level: boss fight, drowsiness, 2D camera
// and the bomb timer. Part of the level asset.
#pragma once

#include "core/Skin.h"
#include "engine/Json.h"

namespace vc {

class VariabiliLivello {
 public:
  bool isBoss = false;                  // the level ends in a boss fight
  bool tutorialBossNecessario = false;  // open the shooting tutorial after the boss intro
  Skin skinBossSinistra = Skin::Normale;
  Skin skinBossDestra = Skin::Normale;
  float difficoltaBoss = 0.0f;          // 0 … 1
  bool drowzyMode = false;              // the eyes keep closing
  float velocitaChiusuraOcchi = 0.4f;   // eye-closing speed
  bool camera2dMode = false;
  bool bomba = false;                   // the bomb timer runs
  int timerBomba = 20;                  // seconds on the bomb timer

  VariabiliLivello() = default;
  VariabiliLivello(const VariabiliLivello&) = default;
  VariabiliLivello& operator=(const VariabiliLivello&) = default;
  friend bool operator==(const VariabiliLivello&, const VariabiliLivello&) = default;
};

VC_RECORD(VariabiliLivello, isBoss, tutorialBossNecessario, skinBossSinistra, skinBossDestra, difficoltaBoss,
          drowzyMode, velocitaChiusuraOcchi, camera2dMode, bomba, timerBomba)

}  // namespace vc
