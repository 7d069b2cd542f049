/*
 * Forecasts a timed rung from its present state: whether an electric rung stays off through an
 * interval, and which side the spikes will be on at a given moment. The functions that take a
 * Piolo only read its module and timers, then pass plain numbers to SpentoTra and SpineDa, which
 * step the cycle forward. Nothing is kept between calls, so an answer holds only for the state it
 * was computed from.
 */
#include "tools/bot/PrevisioneOstacoli.h"

#include "ladder/Piolo.h"

#include <algorithm>
#include <cmath>

namespace vc {

bool PrevisioneOstacoli::SpentoTra(bool acceso, float timer, float attesaFase, float secondiSpento,
                                   float secondiAcceso, float da, float a) {
  // Walk the on/off intervals from now; the first one that overlaps [da, a] decides.
  float t = 0.0f;
  bool on = acceso;
  // The phase delay lengthens only the current off interval; later ones last secondiSpento alone.
  // With 2 s off, 1 s on, no delay and an off timer at 0.5, the rung turns on at 1.5 and off at
  // 2.5.
  float resta = on ? secondiAcceso - timer : attesaFase + secondiSpento - timer;
  // The cap on intervals ends the walk even when both durations are zero and t never advances.
  for (int giro = 0; giro < 64 && t <= a; ++giro) {
    const float fine = t + std::max(0.0f, resta);
    // Both ends count as overlap, so an on interval that merely touches da or a makes the answer
    // false.
    if (on && fine >= da && t <= a) return false;
    t = fine;
    on = !on;
    resta = on ? secondiAcceso : secondiSpento;
  }
  return true;
}

bool PrevisioneOstacoli::ElettricoSpentoTra(const Piolo& piolo, float da, float a) {
  const ModuloElettrico* m = piolo.moduloElettrico;
  if (!piolo.IsElettrico() || !m) return true;
  if (!m->canElettrizzare) return true;
  const float attesaFase = std::max(0.0f, piolo.dati.fase - piolo.timerOffset);
  return SpentoTra(m->elettrizzato, piolo.timer, attesaFase, m->intervalloTempo.x, m->intervalloTempo.y, da, a);
}

PrevisioneOstacoli::Spine PrevisioneOstacoli::SpineDa(DatiPiolo::Lato lato, float timer, float soglia, float tra) {
  Spine s;
  s.innocue = false;
  // Without a positive threshold the side never changes and the margin keeps its large default.
  // Returning here also keeps the loop below from adding zero steps.
  if (soglia <= 0.0f) {
    s.lato = lato;
    return s;
  }
  // The side changes once the timer passes the threshold, then every threshold seconds.
  const float primo = std::max(0.0f, soglia - timer);
  int cambi = 0;
  float prossimo = primo;
  while (prossimo <= tra && cambi < 1000) {
    ++cambi;
    prossimo += soglia;
  }
  // Before the first change there is no earlier one to measure from, so the far negative value
  // leaves only the next change to set the margin. With threshold 3, timer 1 and tra 6, changes
  // fall at 2 and 5 and the next at 8: the margin is 1, and two changes give back the starting
  // side.
  const float precedente = cambi > 0 ? prossimo - soglia : -1e9f;
  s.margine = std::min(prossimo - tra, tra - precedente);
  const bool stesso = cambi % 2 == 0;
  s.lato = stesso ? lato : (lato == DatiPiolo::Lato::Destra ? DatiPiolo::Lato::Sinistra : DatiPiolo::Lato::Destra);
  return s;
}

PrevisioneOstacoli::Spine PrevisioneOstacoli::SpineTra(const Piolo& piolo, float tra) {
  const ModuloSpinato* m = piolo.moduloSpinato;
  if (!piolo.IsSpinato() || !m || m->toccato) return Spine{};
  const auto lato = m->latoSpinato == ModuloSpinato::Lato::Destra ? DatiPiolo::Lato::Destra : DatiPiolo::Lato::Sinistra;
  if (piolo.IsOstacoliFermi()) {
    Spine s;
    s.innocue = false;
    s.lato = lato;
    s.margine = 0.0f;  // they start again at an unknown moment
    return s;
  }
  return SpineDa(lato, m->timer, m->sogliaCambiaSpine, tra);
}

}  // namespace vc
