/*
 * Sets the angle absolutely from the captured start, so swings never accumulate: start 10, angolo
 * 90 and curve value 0.5 give 55.
 */
#include "framework/Pendolo.h"

#include "engine/Transform.h"

namespace vc {

Pendolo::Pendolo() { SetCurva(CurvaOscillazione()); }

void Pendolo::PrendiPosaIniziale() { angoliIniziali_ = GetTransform()->LocalEulerAngles(); }

void Pendolo::Applica(float v) {
  Transform* t = GetTransform();
  Vector3 e = t->LocalEulerAngles();
  const int i = static_cast<int>(asseRotazione);
  e[i] = angoliIniziali_[i] + v * angolo;
  t->SetLocalEulerAngles(e);
}

}  // namespace vc
