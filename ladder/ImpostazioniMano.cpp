/*
 * Turns one speed modifier into the move timings: SetModificatoreVelocita stores it and
 * AggiornaVelocita blends each pair of limits. With limits {0.07, 0.1}, modifier 0.5 gives 0.085
 * s.
 */
#include "ladder/ImpostazioniMano.h"

#include <algorithm>

namespace vc {

namespace {
// y is the time at modifier 0, x the time at modifier 1.
float Mescola(const Vector2& limiti, float m) { return limiti.y + (limiti.x - limiti.y) * m; }
}  // namespace

void ImpostazioniMano::SetModificatoreVelocita(float m) {
  modificatoreVelocita = std::clamp(m, 0.0f, 1.0f);
  AggiornaVelocita();
}

// Needed after a change to the limits as well, since the timings do not follow them.
void ImpostazioniMano::AggiornaVelocita() {
  const float m = modificatoreVelocita;
  velocitaSalita = Mescola(velocitaSalitaLimiti, m);
  velocitaDiscesa = Mescola(velocitaDiscesaLimiti, m);
  velocitaSalto = Mescola(velocitaSaltoLimiti, m);
  velocitaAppenditi = Mescola(velocitaAppenditiLimiti, m);
  velocitaShimmy = Mescola(velocitaShimmyLimiti, m);
  velocitaMorte = Mescola(velocitaMorteLimiti, m);
  velocitaRinascita = Mescola(velocitaRinascitaLimiti, m);
  velocitaVolo = Mescola(velocitaVoloLimiti, m);
}

}  // namespace vc
