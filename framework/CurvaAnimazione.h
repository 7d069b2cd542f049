// CurvaAnimazione: the framework's nine standard easing curves, keyframed on
// the engine's AnimationCurve. Progress s in [0, 1] maps to an eased value;
// the back curves leave [0, 1] on purpose (overshoot, anticipation) and Pulse
// goes out to 1 at s = 0.5 and back to 0 (every out-and-back effect uses it).
//
// Curves are shared and immutable: while the tween manager lives, every
// getter except LogaritmicaInversa hands out the manager's cached instance;
// without a manager (or for LogaritmicaInversa) a fresh curve is built.
#pragma once

#include "engine/AnimationCurve.h"

#include <cstdint>
#include <memory>

namespace vc {

// An easing curve as tweens hold it: shared, never modified after creation.
using CurvaPtr = std::shared_ptr<const AnimationCurve>;

enum class TipoCurvaAnimazione : int32_t {
  Lineare = 0,
  LineareInversa = 1,
  Smooth = 2,
  Esponenziale = 3,
  Logaritmica = 4,
  LogaritmicaInversa = 5,
  BackOut = 6,
  BackIn = 7,
  Pulse = 8,
};

class CurvaAnimazione {
 public:
  CurvaAnimazione() = delete;

  static CurvaPtr Lineare();
  static CurvaPtr LineareInversa();
  static CurvaPtr Smooth();
  static CurvaPtr Esponenziale();
  static CurvaPtr Logaritmica();
  static CurvaPtr LogaritmicaInversa();
  static CurvaPtr BackOut();
  static CurvaPtr BackIn();
  static CurvaPtr Pulse();

  // The curve of that type; Smooth for Smooth and for any value outside the enumeration.
  static CurvaPtr TipoCurva(TipoCurvaAnimazione tipo);

  // A new curve with the keys of that type (the manager fills its cache with these).
  static CurvaPtr Crea(TipoCurvaAnimazione tipo);
};

}  // namespace vc
