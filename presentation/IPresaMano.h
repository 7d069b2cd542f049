// IPresaMano: whether the hand on the same object as the hand graphics holds a
// rung (the ladder floor's `Mano` answers); a hand holding none at the foot of
// the ladder stands on the ground, and its pose says so.
#pragma once

namespace vc {

class IPresaMano {
 public:
  virtual bool HasPioloCorrente() const = 0;

 protected:
  ~IPresaMano() = default;
};

}  // namespace vc
