// SquashAndStretch: squashes and stretches its node along one axis while
// keeping its volume (the rocket's compression, the magnet's and the
// dynamite's pulse, the launcher's bounce). The amount is `stretch` (set from
// outside, usually tweened: −1 squashed … 1 stretched) plus the cycle's curve
// value × intensita; an amount a scales the axis by 1 + a × ampiezza and the
// other two by the inverse square root of that. The cycle pulses while
// isPlaying (PlayOneShot bounces once); `stretch` applies whether or not it
// plays.
#pragma once

#include "framework/Asse.h"
#include "framework/CicloAnimazione.h"

namespace vc {

class SquashAndStretch : public CicloAnimazione {
 public:
  SquashAndStretch();

  Asse asse = Asse::Y;
  float stretch = 0.0f;      // −1 … 1, from outside
  float intensita = 0.25f;   // the cycle's share of the amount
  float ampiezza = 0.5f;     // fraction of the axis scale one unit of amount adds

  void Update() override;
  // The local scale an amount gives.
  Vector3 ScalaPer(float quantita) const;

 protected:
  void PrendiPosaIniziale() override;
  void Applica(float valoreCurva) override;

 private:
  Vector3 scalaIniziale_{1.0f};
  float stretchApplicato_ = 0.0f;
};

}  // namespace vc
