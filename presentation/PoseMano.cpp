/*
 * Turns animator triggers and bools into a hand pose, computed anew each frame from a few clocks.
 * Aggiorna reads the triggers, advances the clocks, picks the state, asks Bersaglio for the target
 * pose and eases attuale_ towards it; Applica is a separate step that writes a pose onto the
 * bones. The grip solved by Presa is stored in presa_ and is the base that the climbing moves
 * blend from or to. Scatta takes the same path without the easing.
 */
#include "presentation/PoseMano.h"

#include "engine/Transform.h"
#include "presentation/GeometriaMano.h"
#include "render/Animator.h"
#include "render/HandRig.h"
#include "render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

// The thumb comes first in piega and apertura, so loops starting at 1 cover the other four
// fingers.
constexpr int kPollice = 0;
// Where the hand is held when nothing grips: the middle of the palm.
constexpr Vector3 kCentroPalmo{0, 4.0f, 0.15f};
// The bar touches the knuckles' palm side this many degrees above the horizontal.
constexpr float kAngoloContatto = 20.0f;

// Seconds (at animator speed 1) of each one-shot gesture.
float DurataGesto(PoseMano::Gesto g) {
  switch (g) {
    case PoseMano::Gesto::Salta: return 0.3f;
    case PoseMano::Gesto::BossSnap: return 0.75f;
    case PoseMano::Gesto::BossSpara: return 0.45f;
    case PoseMano::Gesto::BossEntra: return 1.0f;
    case PoseMano::Gesto::Nessuno: break;
  }
  return 0;
}

// An eased ramp from 0 at a to 1 at b, used to time parts of a pose: Liscio(0.2, 0.8, 0.5) is
// halfway and gives 0.5.
float Liscio(float a, float b, float t) { return Mathf::SmoothStep(0, 1, Mathf::InverseLerp(a, b, t)); }

// A gentle overshoot for pops: 0 → 1 passing about 1.1.
float RitornoElastico(float t) {
  t = Mathf::Clamp01(t);
  const float c = 1.70158f, u = t - 1;
  // At t = 0, u is -1 and the sum is 1 - 2.70158 + 1.70158 = 0; at t = 1 it is exactly 1. The peak
  // of about 1.1 comes near t = 0.58.
  return 1 + (c + 1) * u * u * u + c * u * u;
}

void Dita(PosaMano& p, int dito, float a, float b, float c) {
  p.piega[dito][0] = a;
  p.piega[dito][1] = b;
  p.piega[dito][2] = c;
}

void Ventaglio(PosaMano& p, float gradi) {
  // Shares of the fan from the thumb to the last finger, with the middle one still: 11 degrees
  // gives 11, 6.05, 0, -5.5 and -11.
  const float quota[5] = {1.0f, 0.55f, 0.0f, -0.5f, -1.0f};
  for (int i = 0; i < 5; ++i) p.apertura[i] = gradi * quota[i];
}

// The caller supplies the anchor. Passing the grip's own anchor keeps the same hand point on the
// node while a move blends between open and closed.
PosaMano Aperta(const Vector3& ancora) {
  PosaMano p;
  Dita(p, kPollice, 8, 6, 4);
  for (int i = 1; i < 5; ++i) Dita(p, i, 6, 9, 6);
  Ventaglio(p, 11);
  p.polso = {-14, 0, 0};
  p.ancora = ancora;
  return p;
}

PosaMano CentroMano(PosaMano p) {
  p.ancora = kCentroPalmo;
  return p;
}

// The point of the chain's next joint: on the circle (c, r) and at `l` from
// `p`, the one further along the wrap (the angle about c decreasing).
Vector2 ProssimoGiunto(const Vector2& p, float l, const Vector2& c, float r) {
  // Intersects two circles: radius r about c, where the joints must lie, and radius l about p, the
  // reach of this finger bone.
  const Vector2 d = c - p;
  const float dist = glm::length(d);
  const float phiP = std::atan2(p.y - c.y, p.x - c.x);
  // Circles too far apart, or one inside the other, do not meet, and nearly equal centres would
  // make the divisions by dist blow up.
  if (dist < 1e-5f || dist > r + l || dist < std::fabs(r - l)) {
    // No meeting point: go on along the tangent.
    const Vector2 tangente(std::sin(phiP), -std::cos(phiP));
    return p + tangente * l;
  }
  // a is the distance from p to the chord joining the two meeting points, and h is half that
  // chord. With l = 3, r = 4 and dist = 5, a is 1.8 and h is 2.4. The max keeps rounding from
  // putting a negative number under the root when the circles just touch.
  const float a = (l * l - r * r + dist * dist) / (2 * dist);
  const float h = std::sqrt(std::max(0.0f, l * l - a * a));
  const Vector2 m = p + d * (a / dist);
  const Vector2 perp(-d.y / dist, d.x / dist);
  const Vector2 s1 = m + perp * h, s2 = m - perp * h;
  auto avanzamento = [&](const Vector2& s) {
    // Wrapped into half a turn either way, because atan2 jumps at 180 degrees: from -170 to 170
    // the raw difference is -340, but the real advance is 20.
    float delta = phiP - std::atan2(s.y - c.y, s.x - c.x);
    while (delta < -Mathf::PI) delta += 2 * Mathf::PI;
    while (delta > Mathf::PI) delta -= 2 * Mathf::PI;
    return delta;
  };
  return avanzamento(s1) >= avanzamento(s2) ? s1 : s2;
}

}  // namespace

// Blends every component as a plain number and does not clamp t. Euler angles therefore take no
// shortcut round the circle: halfway from 150 to 0 degrees is 75.
PosaMano PosaMano::Lerp(const PosaMano& a, const PosaMano& b, float t) {
  PosaMano r;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 3; ++j) r.piega[i][j] = Mathf::LerpUnclamped(a.piega[i][j], b.piega[i][j], t);
    r.apertura[i] = Mathf::LerpUnclamped(a.apertura[i], b.apertura[i], t);
  }
  r.flessionePalmo = Mathf::LerpUnclamped(a.flessionePalmo, b.flessionePalmo, t);
  r.polso = a.polso + (b.polso - a.polso) * t;
  r.ancora = a.ancora + (b.ancora - a.ancora) * t;
  r.spostamento = a.spostamento + (b.spostamento - a.spostamento) * t;
  r.scala = a.scala + (b.scala - a.scala) * t;
  return r;
}

Vector3 PoseMano::CentroPresa(float raggio) {
  // The bar is straight while the knuckles differ in height, so it is placed by the average of the
  // four, thumb left out.
  float y = 0;
  for (int i = 1; i < 5; ++i) y += GeometriaMano::Giunto(GeometriaMano::dita[i], 0).y;
  y *= 0.25f;
  const float r = raggio + GeometriaMano::Raggio(HandFinger::Middle) * 0.9f;
  const float a = kAngoloContatto * Mathf::Deg2Rad;
  // The offset r is split by the contact angle: at 20 degrees about 0.34 of it goes up and 0.94
  // out to the palm side. X stays 0 because the bar runs along X.
  return {0, y + std::sin(a) * r, std::cos(a) * r};
}

// Solves each finger as a flat chain: starting at the knuckle, ProssimoGiunto places the next
// joint on a circle round the bar, and the direction of each bone becomes a bend angle. The centre
// is shared, but each finger has its own circle, since thicker fingers sit further out.
PosaMano PoseMano::Presa(float raggio) {
  PosaMano p;
  const Vector3 centro = CentroPresa(raggio);
  for (int i = 1; i < 5; ++i) {
    const HandFinger f = GeometriaMano::dita[i];
    // The finger's plane: (z, y).
    const Vector2 c(centro.z, centro.y);
    // Taking 0.9 of the finger's radius sets the joints slightly closer than bare contact, so the
    // finger presses into the bar a little.
    const float r = raggio + GeometriaMano::Raggio(f) * 0.9f;
    const Vector3 k3 = GeometriaMano::Giunto(f, 0);
    Vector2 giunto(k3.z, k3.y);
    const Vector3 d = GeometriaMano::Direzione(f);
    float angoloPrima = std::atan2(d.z, d.y);  // 0 = straight up, + towards the palm
    for (int j = 0; j < 3; ++j) {
      const Vector2 prossimo = ProssimoGiunto(giunto, GeometriaMano::Lunghezza(f, j), c, r);
      const Vector2 dir = prossimo - giunto;
      const float angolo = std::atan2(dir.x, dir.y);
      // A joint stores only its turn relative to the bone before it: a bone at 65 degrees after
      // one at 20 gives 45. The clamp limits the stored bend, while the chain goes on from the
      // unclamped angle.
      p.piega[i][j] = std::clamp((angolo - angoloPrima) * Mathf::Rad2Deg, -10.0f, 120.0f);
      angoloPrima = angolo;
      giunto = prossimo;
    }
  }
  // The thumb stands up along the palm's edge and hooks round under the bar.
  Dita(p, kPollice, 24, 30, 22);
  p.apertura[kPollice] = -42;
  p.apertura[4] = -4;
  p.polso = {22, 0, 0};
  p.ancora = centro;
  return p;
}

// Solves the grip for the default radius, so Posa holds a usable pose before the first update.
PoseMano::PoseMano() { SetRaggioPiolo(raggio_); }

void PoseMano::SetRaggioPiolo(float raggio) {
  // The lower limit keeps a zero or negative radius out of the solver.
  raggio_ = std::max(0.05f, raggio);
  presa_ = Presa(raggio_);
  // The current pose jumps to the new grip at once; if another state is in play, the next Aggiorna
  // eases away from there.
  attuale_ = presa_;
}

// The checks are independent, so triggers raised in the same frame are all consumed and the later
// ones in this order win. SetIdle and SetBoss_Muori also cancel a running gesture, while the other
// resting triggers let it finish over the new rest.
void PoseMano::LeggiTrigger(Animator& a) {
  auto gesto = [&](Gesto g) {
    gesto_ = g;
    tempoGesto_ = 0;
  };
  if (a.ConsumeTrigger("SetIdle")) {
    riposo_ = Riposo::Presa;
    gesto_ = Gesto::Nessuno;
  }
  if (a.ConsumeTrigger("SetIdleNegozio")) riposo_ = Riposo::Negozio;
  if (a.ConsumeTrigger("SetShare")) riposo_ = Riposo::Share;
  if (a.ConsumeTrigger("SetBoss_Idle")) riposo_ = Riposo::BossIdle;
  if (a.ConsumeTrigger("SetBoss_Muori")) {
    riposo_ = Riposo::BossMuori;
    gesto_ = Gesto::Nessuno;
  }
  if (a.ConsumeTrigger("Salta")) gesto(Gesto::Salta);
  if (a.ConsumeTrigger("SetBoss_Entra")) {
    riposo_ = Riposo::BossIdle;
    gesto(Gesto::BossEntra);
  }
  if (a.ConsumeTrigger("SetBoss_Snap")) {
    riposo_ = Riposo::BossIdle;
    gesto(Gesto::BossSnap);
  }
  if (a.ConsumeTrigger("SetBoss_Spara")) {
    riposo_ = Riposo::BossIdle;
    gesto(Gesto::BossSpara);
  }
}

// The order of the tests is the priority when several bools are set. A gesture ranks below all of
// them, yet its clock keeps running in Aggiorna, so it can expire without being seen.
PoseMano::Stato PoseMano::StatoDa(const Animator& a) const {
  if (a.GetBool("IsMorendoEsploso")) return Stato::MorendoEsploso;
  if (a.GetBool("IsMorendoCaduta")) return Stato::MorendoCaduta;
  if (a.GetBool("IsRinascendo")) return Stato::Rinascendo;
  if (a.GetBool("IsSaltando")) return Stato::Saltando;
  if (a.GetBool("IsShimmy")) return Stato::Shimmy;
  if (a.GetBool("IsSalendo")) return Stato::Salendo;
  if (a.GetBool("IsScendendo")) return Stato::Scendendo;
  if (gesto_ != Gesto::Nessuno) return Stato::Gesto;
  return Stato::Riposo;
}

PosaMano PoseMano::Bersaglio() const {
  // t restarts with each state and drives the moves, while ora never restarts, so the idle swings
  // do not jump when the state changes.
  const float t = tempoStato_;
  const float ora = tempo_;
  const PosaMano aperta = Aperta(presa_.ancora);
  switch (stato_) {
    case Stato::MorendoEsploso: {
      PosaMano p = CentroMano(aperta);
      for (int i = 0; i < 5; ++i) Dita(p, i, -18, -8, -4);
      Ventaglio(p, 26);
      // The shaking dies away, to about 0.37 of its strength at t = 0.4. The three unequal
      // frequencies below keep the axes from trembling in step.
      const float scossa = std::exp(-t * 2.5f);
      p.polso = {-20 + 9 * scossa * std::sin(ora * 41), 7 * scossa * std::sin(ora * 37), 6 * scossa * std::sin(ora * 29)};
      p.scala = Vector3(1.08f);
      return p;
    }
    case Stato::MorendoCaduta: {
      PosaMano p = CentroMano(aperta);
      for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) p.piega[i][j] = 24 + 30 * std::sin(ora * 11 + i * 1.3f + j * 0.7f);
      Ventaglio(p, 14 + 8 * std::sin(ora * 7));
      // The Z turn grows without limit, one full turn every 2.4 units of t.
      p.polso = {-30 + 22 * std::sin(ora * 5), 25 * std::sin(ora * 3.1f), t * 150};
      return p;
    }
    case Stato::Rinascendo: {
      PosaMano p = PosaMano::Lerp(aperta, presa_, Liscio(0.35f, 0.9f, t));
      // The size starts at 0.15, peaks near 1.085 through the overshoot and settles at 1 by t =
      // 0.45, while the fingers close between 0.35 and 0.9.
      p.scala = Vector3(0.15f + 0.85f * RitornoElastico(t / 0.45f));
      return p;
    }
    case Stato::Saltando: {
      PosaMano p = aperta;
      for (int i = 1; i < 5; ++i) Dita(p, i, -6, 0, 2);
      Ventaglio(p, 19);
      p.polso = {-26, 0, 0};
      p.spostamento = {0, 0, -3.0f * std::sin(Mathf::PI * Mathf::Clamp01(t))};
      // The closing runs slightly past the end of the move: at t = 1 the blend is about 0.9 of the
      // way to the grip. It also fades out the pull-back, as the grip has none.
      return PosaMano::Lerp(p, presa_, Liscio(0.8f, 1.05f, t));
    }
    case Stato::Shimmy: {
      PosaMano p = PosaMano::Lerp(presa_, aperta, 0.45f);
      // A full sine wave swings the wrist one way and then the other, and is back at zero when the
      // move ends.
      p.polso.z += 12 * std::sin(2 * Mathf::PI * t);
      p.spostamento = {0, 0, -1.6f * std::sin(Mathf::PI * Mathf::Clamp01(t))};
      return p;
    }
    case Stato::Salendo: {
      // The product of a rising and a falling ramp: open by 0.22, held until 0.7, closed again at
      // 1. The arc below is likewise zero at both ends, so the hand leaves and meets the rung
      // without a jump.
      const float apri = Liscio(0.0f, 0.22f, t) * (1 - Liscio(0.7f, 1.0f, t));
      PosaMano p = PosaMano::Lerp(presa_, aperta, apri);
      const float arco = std::sin(Mathf::PI * Mathf::Clamp01(t));
      p.spostamento = {0, 0, -2.6f * arco};
      p.polso.x -= 10 * arco;
      return p;
    }
    case Stato::Scendendo: {
      // Lets go, drops back behind the rungs it passes and hooks on again.
      const float apri = Liscio(0.0f, 0.2f, t) * (1 - Liscio(0.75f, 1.0f, t));
      // The opening runs from 0.3 to 0.8 and back, so the hand stays partly open for the whole
      // descent.
      PosaMano p = PosaMano::Lerp(presa_, aperta, 0.3f + 0.5f * apri);
      const float arco = std::sin(Mathf::PI * Mathf::Clamp01(t));
      p.spostamento = {0, 0, -2.2f * arco};
      p.polso.x += 6;
      p.polso.z += 4 * std::sin(ora * 18);
      return p;
    }
    case Stato::Gesto: {
      // Progress through the gesture, from 0 to 1, so the poses below do not depend on its length.
      // The lower bound avoids dividing by the zero duration of Nessuno.
      const float g = tempoGesto_ / std::max(1e-3f, DurataGesto(gesto_));
      switch (gesto_) {
        case Gesto::Salta: {
          PosaMano p = aperta;
          Ventaglio(p, 20);
          p.polso.x = -24 * (1 - g);
          return p;
        }
        case Gesto::BossSnap: {
          PosaMano p = CentroMano(presa_);
          for (int i = 3; i < 5; ++i) Dita(p, i, 80, 85, 60);
          Dita(p, 1, 48, 50, 30);
          // The snap takes a tenth of the gesture: with 0.75 seconds it runs from 0.3 to 0.375.
          const float scatto = Liscio(0.4f, 0.5f, g);
          Dita(p, 2, Mathf::Lerp(38, 95, scatto), Mathf::Lerp(42, 80, scatto), Mathf::Lerp(30, 50, scatto));
          Dita(p, kPollice, Mathf::Lerp(45, 5, scatto), Mathf::Lerp(25, 0, scatto), 10);
          p.apertura[kPollice] = Mathf::Lerp(-40, 10, scatto);
          p.polso = {-10 + 8 * scatto, 0, -6 * scatto};
          return p;
        }
        case Gesto::BossSpara: {
          PosaMano p = CentroMano(presa_);
          Dita(p, 1, 0, 0, 0);
          for (int i = 2; i < 5; ++i) Dita(p, i, 95, 100, 70);
          Dita(p, kPollice, -5, 0, 0);
          p.apertura[kPollice] = 18;
          // The recoil decays from the start, but the short ramp lets it begin at zero. At g =
          // 0.08 it is about 0.62, which tips the wrist by some 19 degrees.
          const float rinculo = std::exp(-g * 6) * Liscio(0.0f, 0.08f, g);
          p.polso = {-30 * rinculo, 0, 0};
          p.spostamento = {0, 0, -1.5f * rinculo};
          return p;
        }
        case Gesto::BossEntra: {
          PosaMano pugno = CentroMano(presa_);
          for (int i = 0; i < 5; ++i) Dita(pugno, i, 90, 95, 70);
          PosaMano artiglio = CentroMano(aperta);
          for (int i = 0; i < 5; ++i) Dita(artiglio, i, 28, 30, 22);
          PosaMano p = PosaMano::Lerp(pugno, artiglio, Liscio(0.2f, 0.8f, g));
          // The wrist unwinds from 120 degrees and is straight at g = 0.85, shortly after the fist
          // has opened into the claw.
          p.polso.z = 120 * (1 - Liscio(0, 0.85f, g));
          return p;
        }
        case Gesto::Nessuno: break;
      }
      break;
    }
    case Stato::Riposo: break;
  }
  // Reached only when no move or gesture has returned a pose: the last resting trigger decides.
  switch (riposo_) {
    case Riposo::Negozio: {
      PosaMano p = CentroMano(aperta);
      for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) p.piega[i][j] = 10 + 9 * std::sin(ora * 2.2f - i * 0.6f + j * 0.3f);
      Ventaglio(p, 9);
      p.polso = {-4 + 3 * std::sin(ora * 1.3f), 8 * std::sin(ora * 0.9f), 4 * std::sin(ora * 1.1f)};
      return p;
    }
    case Riposo::Share: {
      PosaMano p = CentroMano(aperta);
      Dita(p, 1, 0, 2, 0);
      Dita(p, 2, 0, 2, 0);
      p.apertura[1] = 13;
      p.apertura[2] = -13;
      Dita(p, 3, 95, 100, 70);
      Dita(p, 4, 95, 100, 70);
      Dita(p, kPollice, 55, 35, 20);
      p.apertura[kPollice] = -40;
      p.apertura[3] = p.apertura[4] = 0;
      p.polso = {-8, -10, 8};
      return p;
    }
    case Riposo::BossIdle: {
      PosaMano p = CentroMano(aperta);
      for (int i = 0; i < 5; ++i) Dita(p, i, 26 + 5 * std::sin(ora * 1.7f + i), 30, 22);
      Ventaglio(p, 12);
      p.polso = {-8 + 4 * std::sin(ora * 1.1f), 0, 5 * std::sin(ora * 0.8f)};
      p.spostamento = {0, 0.6f * std::sin(ora * 1.6f), 0};
      return p;
    }
    case Riposo::BossMuori: {
      PosaMano p = CentroMano(aperta);
      const float k = Liscio(0, 1.5f, t);
      for (int i = 0; i < 5; ++i) Dita(p, i, 30 + 45 * k, 35 + 50 * k, 25 + 40 * k);
      p.polso = {35 * k + 6 * std::sin(ora * 30), 5 * std::sin(ora * 23), 0};
      return p;
    }
    case Riposo::Presa: break;
  }
  // Applies to the gripping rest alone, as the other rests have returned above.
  if (aTerra_) {
    // Palm down on the ground at the node's origin, fingers spread towards
    // the camera, breathing a little: ready for the first climb.
    PosaMano p = aperta;
    for (int i = 1; i < 5; ++i) Dita(p, i, 4 + 3 * std::sin(ora * 1.8f + i), 6, 4);
    Dita(p, kPollice, 2, 4, 2);
    Ventaglio(p, 16);
    p.polso = {84, 0, 0};
    // Half the palm's thickness is added so that the palm's surface, not its middle, meets the
    // node's origin.
    p.ancora = {0, 3.4f, GeometriaMano::centroPalmoZ + GeometriaMano::spessorePalmo * 0.5f};
    return p;
  }
  PosaMano p = presa_;
  // A full impact widens the hand to 1.07 and flattens it to 0.89; at zero impact the scale is
  // exactly 1.
  p.scala = Vector3(1 + 0.07f * impatto_, 1 - 0.11f * impatto_, 1 + 0.07f * impatto_);
  return p;
}

// The order matters: triggers come first so that a new gesture counts in this frame, and an
// expired gesture is dropped before StatoDa so that the rest takes over at once.
void PoseMano::Aggiorna(Animator& animator, float dt) {
  LeggiTrigger(animator);
  dt = std::max(0.0f, dt);
  tempo_ += dt;
  if (gesto_ != Gesto::Nessuno) {
    tempoGesto_ += dt;
    if (tempoGesto_ >= DurataGesto(gesto_)) gesto_ = Gesto::Nessuno;
  }
  const Stato nuovo = StatoDa(animator);
  if (nuovo != stato_) {
    const bool eraMossa = stato_ == Stato::Salendo || stato_ == Stato::Saltando || stato_ == Stato::Shimmy ||
                          stato_ == Stato::Scendendo || stato_ == Stato::Rinascendo;
    // Set only when a move ends in the gripping rest, since the squash stands for landing on a
    // rung.
    if (eraMossa && nuovo == Stato::Riposo && riposo_ == Riposo::Presa) impatto_ = 1;
    stato_ = nuovo;
    tempoStato_ = 0;
  } else {
    tempoStato_ += dt;
  }
  // Fades in a straight line over 0.18 of animator time, starting in the very frame that set it.
  impatto_ = std::max(0.0f, impatto_ - dt / 0.18f);
  // Dying poses ease in more slowly than moves; scale pops follow at once.
  const bool lento = stato_ == Stato::MorendoCaduta || stato_ == Stato::MorendoEsploso;
  // The exponential form makes the easing independent of frame rate, as two half steps leave the
  // same remainder as one whole step. At dt = 1/60 the normal rate covers about 33 percent of the
  // gap and the slow one about 14.
  const float k = 1 - std::exp(-(lento ? 9.0f : 24.0f) * dt);
  const PosaMano bersaglio = Bersaglio();
  const Vector3 scala = bersaglio.scala;
  attuale_ = PosaMano::Lerp(attuale_, bersaglio, k);
  // Easing would blunt the rebirth pop and the landing squash, so here the target's scale replaces
  // the eased one.
  if (stato_ == Stato::Rinascendo || impatto_ > 0) attuale_.scala = scala;
}

// Consumes pending triggers as well and starts the state's clock at zero, so the pose is that of
// the state's first moment.
void PoseMano::Scatta(Animator& animator) {
  LeggiTrigger(animator);
  stato_ = StatoDa(animator);
  tempoStato_ = 0;
  attuale_ = Bersaglio();
}

bool PoseMano::Applica(const PosaMano& p, Transform* radice, const SkinnedMeshRenderer& mesh) {
  if (!radice || mesh.BoneCount() != HandRig::kBoneCount) return false;
  const Quaternion polso = QuaternionFromEuler(p.polso);
  radice->SetLocalRotation(polso);
  radice->SetLocalScale(p.scala);
  // Subtracting the scaled and rotated anchor puts that hand point at spostamento whatever the
  // wrist does. With no rotation, scale 2 and anchor (0, 4, 0), the root goes to (0, -8, 0) plus
  // the shift.
  radice->SetLocalPosition(p.spostamento - polso * (p.scala * p.ancora));
  if (Transform* palmo = mesh.Bone(1)) palmo->SetLocalRotation(AngleAxis(p.flessionePalmo, Vector3(1, 0, 0)));
  for (int i = 0; i < 5; ++i) {
    const HandFinger f = GeometriaMano::dita[i];
    for (int j = 0; j < HandRig::kJointsPerFinger; ++j) {
      Transform* osso = mesh.Bone(HandRig::FingerBone(f, j));
      if (!osso) return false;
      const Quaternion piega = AngleAxis(p.piega[i][j], Vector3(1, 0, 0));
      // Only the knuckle fans out. The product applies the bend about X first and then the fan
      // about Z, so the finger curls within its own fanned plane.
      osso->SetLocalRotation(j == 0 ? AngleAxis(p.apertura[i], Vector3(0, 0, 1)) * piega : piega);
    }
  }
  return true;
}

}  // namespace vc
