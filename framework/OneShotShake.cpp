/*
 * Ages a single shake record and reads its strength from a curve.
 */
#include "framework/OneShotShake.h"

#include <memory>

namespace vc {

const CurvaPtr& OneShotShake::CurvaPredefinita() {
  static const CurvaPtr c = std::make_shared<const AnimationCurve>(AnimationCurve{{0, 0, 2, 2}, {1, 1, 0, 0}});
  return c;
}

OneShotShake::OneShotShake() : curva(CurvaPredefinita()) {}

OneShotShake::OneShotShake(const OneShotShake& o) : intensita(o.intensita), tempo(o.tempo), curva(o.curva) {}

OneShotShake::OneShotShake(float i, float t, CurvaPtr c)
    : intensita(i), tempo(t), curva(c ? std::move(c) : CurvaPredefinita()) {}

void OneShotShake::Avanza(float dt) {
  // The test uses the life before this step: with tempo 0.15 and steps of 0.1 the curve is read at
  // about 0.67, then 1.33, and the third call sets terminato.
  if (tempo > timerLifeTime) {
    timerLifeTime += dt;
    intensitaCorrente = (curva ? curva->Evaluate(timerLifeTime / tempo) : 1.0f) * intensita;
  } else {
    terminato = true;
  }
}

}  // namespace vc
