/*
 * Both constructors leave the curve non-null: a missing one becomes the const default, built on
 * first use and shared rather than copied.
 */
#include "framework/ParametriAnimazione.h"

#include <memory>

namespace vc {

const CurvaPtr& ParametriAnimazione::CurvaPredefinita() {
  static const CurvaPtr curva = std::make_shared<const AnimationCurve>(AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}});
  return curva;
}

ParametriAnimazione::ParametriAnimazione() : curva(CurvaPredefinita()) {}

ParametriAnimazione::ParametriAnimazione(float d, float t, CurvaPtr c)
    : delay(d), durata(t), curva(c ? std::move(c) : CurvaPredefinita()) {}

}  // namespace vc
