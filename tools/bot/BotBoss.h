// BotBoss: the bot's side of a boss fight. While the climber is in rocket
// mode it reads what a player sees — the boss hands' projectiles in flight,
// a hand winding up a snap, each launcher's heat and plug — and taps the
// side whose launcher should fire: at a projectile first (the launcher aims
// at the lowest one by itself), else at the facing hand while the heat keeps
// a shot in reserve. It never taps a plugged launcher or one about to be.
#pragma once

#include "engine/Object.h"
#include "engine/Math.h"
#include "framework/Direzione.h"

namespace vc {

class Boss;
class DitoVirtuale;
class Giocatore;
class LanciaRazzi;
class ManoBoss;

class BotBoss {
 public:
  // True while the fight is the bot's business this frame (rocket mode).
  bool Passo(Giocatore* giocatore, DitoVirtuale& dito, float dt);
  int Spari() const { return spari_; }

  // Whether a tap on the launcher facing `mano` is safe and worth it now.
  static bool DaSparare(const LanciaRazzi& lanciaRazzi, const ManoBoss* mano, bool& urgente);

 private:
  Ref<Boss> boss_;
  float attesa_[2] = {0.0f, 0.0f};  // s before the same side is tapped again (the tap's way into the game)
  int lato_ = 0;
  int spari_ = 0;
};

}  // namespace vc
