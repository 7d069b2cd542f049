/*
 * Predicts, from a rung's present timers and animation, what its moving dangers and parts will be
 * like some seconds ahead. ElettricoSpentoTra and SpineTra read the live modules and pass plain
 * numbers to SpentoTra and SpineDa, which do the timing; MobileSottoTra samples PortataStantuffo
 * over a time window. Nothing here changes the rung, and times count in seconds from now.
 */
#include "tools/bot/PrevisioneOstacoli.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/Scala.h"
#include "ladder/Piolo.h"
#include "ladder/StantuffoPioloMobile.h"

#include <algorithm>
#include <cmath>

namespace vc {

// Both ends of the window count as inside. Off with timer 0.5, no phase wait, 2 s off and 1 s on,
// the current is on from 1.5 to 2.5: a window from 1 to 1.4 passes, one from 1 to 1.6 fails. The
// cap on rounds ends the walk even if both durations are zero.
bool PrevisioneOstacoli::SpentoTra(bool acceso, float timer, float attesaFase, float secondiSpento,
                                   float secondiAcceso, float da, float a) {
  // Walk the on/off intervals from now; the first one that overlaps [da, a] decides.
  float t = 0.0f;
  bool on = acceso;
  float resta = on ? secondiAcceso - timer : attesaFase + secondiSpento - timer;
  for (int giro = 0; giro < 64 && t <= a; ++giro) {
    const float fine = t + std::max(0.0f, resta);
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
  // Only what is left of the starting delay counts, and SpentoTra adds it to the first off
  // interval alone.
  const float attesaFase = std::max(0.0f, piolo.dati.fase - piolo.timerOffset);
  return SpentoTra(m->elettrizzato, piolo.timer, attesaFase, m->intervalloTempo.x, m->intervalloTempo.y, da, a);
}

PrevisioneOstacoli::Spine PrevisioneOstacoli::SpineDa(DatiPiolo::Lato lato, float timer, float soglia, float tra) {
  Spine s;
  s.innocue = false;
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
  // With timer 0.5, threshold 2 and tra = 4, changes fall at 1.5 and 3.5 and the next at 5.5. Two
  // changes restore the side, and the margin is 0.5 s, the distance to the nearest one. The huge
  // negative value leaves only the next change to count when none came before.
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

float PrevisioneOstacoli::PortataStantuffo(const StantuffoPioloMobile& stantuffo, float tra) {
  const Scala* scala = stantuffo.scriptMovimentoPiolo;
  const auto* box = dynamic_cast<const BoxCollider*>(stantuffo.collisore);
  if (!scala || !box) return 0.0f;
  const Transform* barra = scala->GetTransform();
  float x = barra->LocalScale().x;
  if (scala->isPlaying && scala->pausaTraAnimazioni <= 0.0f) {
    const float iniziale = scala->ScalaIniziale().x;
    const float finale = scala->tipoScala == Scala::TipoScala::Relativa ? iniziale * scala->scalaFinale.x
                                                                        : scala->scalaFinale.x;
    // Progress wraps within one cycle: 0.8 plus 0.5 s at speed 0.6 gives 1.1, which becomes 0.1. A
    // stopped or pausing animation skips this and keeps the bar's present scale.
    float progresso = scala->percentualeProgresso + std::max(0.0f, tra) * scala->velocita;
    progresso -= std::floor(progresso);
    const float v = std::clamp(scala->curva.Evaluate(progresso - scala->offsetAnimazione), 0.0f, 1.0f);
    x = iniziale + (finale - iniziale) * v;
  }
  return barra->LocalPosition().x + x * (box->Center().x + box->Size().x * 0.5f);
}

bool PrevisioneOstacoli::MobileSottoTra(const Piolo& piolo, float x, float raggio, float margine, float da,
                                        float a) {
  const ModuloMobile* m = piolo.moduloMobile;
  if (!piolo.IsMobile() || !m) return true;
  for (const StantuffoPioloMobile* s : {m->stantuffoSX, m->stantuffoDX}) {
    if (!s || !s->GetGameObject()->ActiveInHierarchy() || !s->collisore) continue;
    const Transform* polo = s->GetTransform();
    // Distance from the pole towards the middle (the right piston is turned about Y).
    const float d = (x - polo->Position().x) * polo->Right().x;
    if (d < 0.0f) continue;
    bool copre = true;
    // One piston must cover the palm at every sample, so two taking turns do not pass. The small
    // tolerance keeps the sample at `a` despite rounding.
    for (float t = da; copre && t <= a + 1e-4f; t += 0.02f) copre = PortataStantuffo(*s, t) + raggio >= d + margine;
    if (copre) return true;
  }
  return false;
}

}  // namespace vc
