// The boss templates: a boss hand ("Boss/ManoBoss": the player's hand model
// at giant scale, its recoil, its projectile pool and the points projectiles
// leave from and missiles fly to) and the boss projectile ("Boss/Proiettile":
// a glowing sphere with its streak, sparks and burst).
//
// Layout (world units): the boss object stands on the ladder's axis at the
// climber's start; the right hand is authored at `posizioneManoDestra` from
// it, behind the ladder and above the climber, and the left one mirrors it.
#pragma once

#include "engine/Math.h"

namespace vc {

struct Template;

class TemplateBoss {
 public:
  TemplateBoss() = delete;

  static constexpr const char* percorsoMano = "Boss/ManoBoss";
  static constexpr const char* percorsoProiettile = "Boss/Proiettile";
  static constexpr float scalaManoBoss = 5.0f;  // the climber's hands are 1.6
  static constexpr int numeroProiettili = 10;   // per hand: a burst of four twice over, with the breaking ones
  static inline const Vector3 posizioneManoDestra{50.0f, 100.0f, 110.0f};

  static void Registra();
  static const Template* TemplateMano();
};

}  // namespace vc
