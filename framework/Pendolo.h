// Pendolo: swings its node about one axis on a looping cycle (the rocket's
// sway, the drowsy overlay): the local Euler angle on asseRotazione = its
// initial value + curve value × angolo; the other two angles are left alone.
// A fresh Pendolo swings along the authoring tools' sine-like curve.
#pragma once

#include "framework/Asse.h"
#include "framework/CicloAnimazione.h"

namespace vc {

class Pendolo : public CicloAnimazione {
 public:
  Pendolo();

  Asse asseRotazione = Asse::Z;
  float angolo = 90.0f;  // degrees at the curve's value 1

 protected:
  void PrendiPosaIniziale() override;
  void Applica(float valoreCurva) override;

 private:
  Vector3 angoliIniziali_{0.0f};
};

}  // namespace vc
