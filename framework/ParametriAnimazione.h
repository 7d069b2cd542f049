// ParametriAnimazione: the timing of one animated part of a transition or a
// button look: a delay, a duration (seconds) and an easing curve over the
// part's progress 0 … 1. The default curve is the plain ease-in-out
// 3s² − 2s³ (two keys with flat slopes).
#pragma once

#include "framework/CurvaAnimazione.h"

namespace vc {

class ParametriAnimazione {
 public:
  ParametriAnimazione();
  // A missing curve keeps the default one.
  explicit ParametriAnimazione(float delay, float durata = 0.2f, CurvaPtr curva = nullptr);

  float DurataComplessiva() const { return delay + durata; }

  // The shared default curve: keys (0, 0) and (1, 1), slopes 0.
  static const CurvaPtr& CurvaPredefinita();

  float delay = 0.0f;   // s
  float durata = 0.2f;  // s
  CurvaPtr curva;
};

}  // namespace vc
