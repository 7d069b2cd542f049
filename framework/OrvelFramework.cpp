#include "framework/OrvelFramework.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <cmath>

namespace vc {

float OrvelFramework::ValoreUniforme() {
  // The top 24 bits over 2^24: every value is exact in a float and 1 is never reached.
  return static_cast<float>(Random::Next() >> 8) * (1.0f / 16777216.0f);
}

std::size_t OrvelFramework::IndiceCasuale(std::span<const float> percentuali) {
  if (percentuali.empty()) return 0;
  const float scala = percentuali[0] > 1.0f ? 0.01f : 1.0f;
  float somma = 0.0f;
  for (float p : percentuali) somma += p * scala;
  // A zero or broken sum cannot be normalised: every band stays empty or
  // meaningless and the pick falls through to the first value.
  const bool normalizza = (somma < 0.99f || somma > 1.01f) && somma > 0.0f && std::isfinite(somma);
  const float r = ValoreUniforme();
  float a = 0.0f;
  for (std::size_t i = 0; i < percentuali.size(); ++i) {
    float peso = percentuali[i] * scala;
    if (normalizza) peso /= somma;
    const float b = a + peso;
    if (a <= r && r < b) return i;
    a = b;
  }
  return 0;
}

float OrvelFramework::Snap(float coordinata, float dimensioneGriglia, TipoSnap tipoSnap) {
  const float griglia = std::fabs(dimensioneGriglia);
  if (griglia == 0.0f) {
    Debug::LogError("SNAP: hai assegnato ZERO come dimensione griglia!");
    return coordinata;
  }
  const float m = std::fmod(std::fabs(coordinata), griglia);
  const float tolleranza = griglia * 1e-4f;
  if (m < tolleranza) return coordinata;
  if (griglia - m < tolleranza) return coordinata >= 0.0f ? coordinata - m + griglia : coordinata + m - griglia;
  const float basso = coordinata >= 0.0f ? coordinata - m : coordinata + m - griglia;
  const float alto = basso + griglia;
  switch (tipoSnap) {
    case TipoSnap::Floor: return basso;
    case TipoSnap::Ceil: return alto;
    case TipoSnap::Snap: break;
  }
  return coordinata >= (basso + alto) * 0.5f ? alto : basso;
}

void OrvelFramework::LogErroreLunghezze() {
  Debug::LogError("VALORE CASUALE: imposta tanti valori quante percentuali!");
}

void OrvelFramework::LogErroreNessunValore() {
  Debug::LogError("VALORE CASUALE: nessun valore tra cui scegliere!");
}

}  // namespace vc
