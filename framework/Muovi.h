// Muovi: moves its node back and forth on a looping cycle (a boss hand's
// recoil, the magnetic rung's sway). The curve's value mixes, without
// clamping, the start position with start + vettoreMovimento (local or world
// per isLocale; the anchored position on a UI rectangle), or the positions of
// two scene points.
#pragma once

#include "engine/Math.h"
#include "framework/CicloAnimazione.h"

#include <cstdint>

namespace vc {

class RectTransform;

class Muovi : public CicloAnimazione {
 public:
  enum class TipoMovimento : int32_t { Vettore = 0, DuePunti = 1 };

  Muovi();

  TipoMovimento tipoMovimento = TipoMovimento::Vettore;
  bool isLocale = false;
  Vector3 vettoreMovimento{0.0f};  // units at the curve's value 1
  Ref<Transform> posizioneIniziale, posizioneFinale;

  bool IsTraDuePunti() const { return tipoMovimento == TipoMovimento::DuePunti; }

 protected:
  void PrendiPosaIniziale() override;
  void Applica(float valoreCurva) override;
  void Riposo() override;

 private:
  Vector3 inizio_{0.0f};  // local or world, per isLocale
  Vector2 inizioAncorato_{0.0f};
  Ref<RectTransform> rect_;
};

}  // namespace vc
