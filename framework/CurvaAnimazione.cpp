/*
 * Builds the keyframes of each easing type and decides whether a caller gets a shared curve or a
 * new one. Crea is the single place where the keys are written. The named getters go through
 * DallaCache, which reads a member of the OrvelTween instance and falls back to Crea. TipoCurva
 * turns an enumeration value into a call to the matching getter, so it shares the same instances.
 */
#include "framework/CurvaAnimazione.h"

#include "framework/OrvelTween.h"

namespace vc {

namespace {

CurvaPtr Curva(std::initializer_list<Keyframe> keys) { return std::make_shared<const AnimationCurve>(keys); }

// The cached instance while the manager lives, else a new curve.
CurvaPtr DallaCache(CurvaPtr OrvelTween::*campo, TipoCurvaAnimazione tipo) {
  // IsCreato is tested before Instance is touched, so asking for a curve works before the manager
  // exists and after it has gone.
  if (OrvelTween::IsCreato()) {
    // An unfilled slot is skipped rather than returned, so the caller still gets a curve.
    if (const CurvaPtr& c = OrvelTween::Instance()->*campo) return c;
  }
  return CurvaAnimazione::Crea(tipo);
}

}  // namespace

CurvaPtr CurvaAnimazione::Crea(TipoCurvaAnimazione tipo) {
  switch (tipo) {
    case TipoCurvaAnimazione::Lineare:
      return Curva({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
    case TipoCurvaAnimazione::LineareInversa:
      return Curva({Keyframe(0, 1, 1, -1), Keyframe(1, 0, -1, 1)});
    case TipoCurvaAnimazione::Esponenziale:
      // Slopes 0 and 2 make the cubic collapse to s * s: s = 0.5 gives 0.25.
      return Curva({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, 2)});
    case TipoCurvaAnimazione::Logaritmica:
      // The mirror case, 1 - (1 - s)², so s = 0.5 gives 0.75.
      return Curva({Keyframe(0, 0, 2, 2), Keyframe(1, 1, 0, 0)});
    case TipoCurvaAnimazione::LogaritmicaInversa:
      return Curva({Keyframe(0, 1, 0, 0), Keyframe(1, 0, -2, 2)});
    case TipoCurvaAnimazione::BackOut:
      // The negative end slope forces the curve to come down onto 1 from above: at s = 0.75 it is
      // about 1.2.
      return Curva({Keyframe(0, 0, 2, 2), Keyframe(1, 1, -1.85f, -1.85f)});
    case TipoCurvaAnimazione::BackIn:
      // BackOut turned around, so it dips to about -0.2 at s = 0.25 before rising.
      return Curva({Keyframe(0, 0, -1.85f, -1.85f), Keyframe(1, 1, 2, 2)});
    case TipoCurvaAnimazione::Pulse:
      return Curva({Keyframe(0, 0, 4.2f, 4.2f, WeightedMode::Both, 0, 0.1f),
                    Keyframe(0.5f, 1, 0, 0, WeightedMode::Both, 0.333f, 0.333f),
                    Keyframe(1, 0, -4.2f, -4.2f, WeightedMode::Both, 0.1f, 0)});
    case TipoCurvaAnimazione::Smooth:
    default:
      return Curva({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)});
  }
}

CurvaPtr CurvaAnimazione::Lineare() {
  return DallaCache(&OrvelTween::curvaAnimazioneLineare, TipoCurvaAnimazione::Lineare);
}
CurvaPtr CurvaAnimazione::LineareInversa() {
  return DallaCache(&OrvelTween::curvaAnimazioneLineareInversa, TipoCurvaAnimazione::LineareInversa);
}
CurvaPtr CurvaAnimazione::Smooth() {
  return DallaCache(&OrvelTween::curvaAnimazioneSmooth, TipoCurvaAnimazione::Smooth);
}
CurvaPtr CurvaAnimazione::Esponenziale() {
  return DallaCache(&OrvelTween::curvaAnimazioneEsponenziale, TipoCurvaAnimazione::Esponenziale);
}
CurvaPtr CurvaAnimazione::Logaritmica() {
  return DallaCache(&OrvelTween::curvaAnimazioneLogaritmica, TipoCurvaAnimazione::Logaritmica);
}
// Each call gives a distinct object, so pointers from two calls do not compare equal.
CurvaPtr CurvaAnimazione::LogaritmicaInversa() { return Crea(TipoCurvaAnimazione::LogaritmicaInversa); }
CurvaPtr CurvaAnimazione::BackOut() {
  return DallaCache(&OrvelTween::curvaAnimazioneBackOut, TipoCurvaAnimazione::BackOut);
}
CurvaPtr CurvaAnimazione::BackIn() {
  return DallaCache(&OrvelTween::curvaAnimazioneBackIn, TipoCurvaAnimazione::BackIn);
}
CurvaPtr CurvaAnimazione::Pulse() {
  return DallaCache(&OrvelTween::curvaAnimazionePulse, TipoCurvaAnimazione::Pulse);
}

CurvaPtr CurvaAnimazione::TipoCurva(TipoCurvaAnimazione tipo) {
  switch (tipo) {
    case TipoCurvaAnimazione::Lineare: return Lineare();
    case TipoCurvaAnimazione::LineareInversa: return LineareInversa();
    case TipoCurvaAnimazione::Esponenziale: return Esponenziale();
    case TipoCurvaAnimazione::Logaritmica: return Logaritmica();
    case TipoCurvaAnimazione::LogaritmicaInversa: return LogaritmicaInversa();
    case TipoCurvaAnimazione::BackOut: return BackOut();
    case TipoCurvaAnimazione::BackIn: return BackIn();
    case TipoCurvaAnimazione::Pulse: return Pulse();
    case TipoCurvaAnimazione::Smooth:
    default: return Smooth();
  }
}

}  // namespace vc
