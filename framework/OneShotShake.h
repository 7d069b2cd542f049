// OneShotShake: one impact shake of a Shaker, a small record: its intensity
// rises or fades along `curva` over its normalised life and it ends once it
// has lived `tempo` seconds. It contributes on every frame up to and
// including the one in which its life reaches `tempo`.
#pragma once

#include "framework/CurvaAnimazione.h"

namespace vc {

class OneShotShake {
 public:
  OneShotShake();
  OneShotShake(const OneShotShake& altro);  // intensity, time and curve; a fresh life
  OneShotShake& operator=(const OneShotShake&) = default;
  OneShotShake(float intensita, float tempo, CurvaPtr curva);

  // Keys (0, 0) and (1, 1), slope 2 at the start and 0 at the end.
  static const CurvaPtr& CurvaPredefinita();

  // One frame of life.
  void Avanza(float deltaTime);
  float GetIntensitaCorrente() const { return intensitaCorrente; }
  float GetLifeTime() const { return timerLifeTime; }
  bool IsTerminato() const { return terminato; }

  float intensita = 0.5f;  // peak, 0 … 1
  float tempo = 0.15f;     // s
  CurvaPtr curva;
  float intensitaCorrente = 0.0f;
  float timerLifeTime = 0.0f;  // s lived
  bool terminato = false;
};

}  // namespace vc
