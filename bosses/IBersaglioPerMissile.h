// IBersaglioPerMissile: anything a missile can fly to and hit — a boss
// projectile (broken by the hit) or a boss hand (one life lost).
#pragma once

namespace vc {

class Missile;
class Transform;

class IBersaglioPerMissile {
 public:
  virtual ~IBersaglioPerMissile() = default;

  virtual void ColpitoDalMissile(Missile* missile) = 0;
  virtual Transform* PrendiTransform() const = 0;  // the point the missile flies to
  virtual bool Bersagliato() const = 0;
  virtual void SetBersagliato(bool valore) = 0;
  virtual Missile* MissileCheMiBersaglia() const = 0;
  virtual void SetMissileCheMiBersaglia(Missile* missile) = 0;
  // Whether the target still stands (a missile in flight hits nothing once it is gone).
  virtual bool IsVivo() const = 0;
};

}  // namespace vc
