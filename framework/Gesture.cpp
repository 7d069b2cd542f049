/*
 * Derives distance, midpoint and rotation from two touches and raises events on the Touchable that
 * owns them. Inizializza records the starting values, then each Aggiorna computes changes since
 * the previous update and tests total movement since the start against the Touchable's thresholds.
 * Once a movement is recognised its flag stays set, and later updates raise its Changed event
 * instead of Begin. Ending is delegated to the Touchable. Both touches must be non-null, since
 * they are dereferenced unchecked.
 */
#include "framework/Gesture.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Tocco.h"
#include "framework/Touchable.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {

Vector3 Media(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

}  // namespace

Gesture::Gesture(Touchable* touchable, std::shared_ptr<Tocco> primo, std::shared_ptr<Tocco> secondo)
    : tocco_1(std::move(primo)), tocco_2(std::move(secondo)), touchable_(touchable) {
  oggetto = touchable ? touchable->GetGameObject() : nullptr;
}

float Gesture::GetRotation() const {
  Touchable* t = GetTouchable();
  // World axes used when there is no Touchable or it has no camera.
  Vector3 su(0, 1, 0), indietro(0, 0, -1);
  if (Camera* cam = t ? t->GetTelecamera() : nullptr) {
    su = cam->GetTransform()->Up();
    indietro = -cam->GetTransform()->Forward();
  }
  const Vector3 linea = tocco_1->posizioneWorld - tocco_2->posizioneWorld;
  const float lunghezza = glm::length(linea);
  // Written as a negated test so that a NaN length also keeps the last rotation.
  if (!(lunghezza > 1e-6f)) return rotazione;
  const Vector3 d = linea / lunghezza;
  // Rounding can push the dot product slightly past 1, where acos would return NaN.
  const float coseno = std::clamp(glm::dot(su, d), -1.0f, 1.0f);
  const float angolo = std::acos(coseno) * Mathf::Rad2Deg;
  // acos alone gives 0 to 180, so the side comes from the cross product. With the fallback axes,
  // touch 1 to the right of touch 2 gives 90 and to the left gives -90.
  return glm::dot(indietro, glm::cross(su, d)) < 0.0f ? -angolo : angolo;
}

void Gesture::Distruggi() {
  if (Touchable* t = GetTouchable()) t->DistruggiGesture();
}

void Gesture::Cancella() {
  if (Touchable* t = GetTouchable()) t->CancellaGesture();
}

void Gesture::Inizializza() {
  tempoInizioGesture = static_cast<float>(Time::RealtimeSinceStartup());
  distanzaTocchiInizialeScreen = distanzaTocchiScreen =
      glm::distance(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  distanzaTocchiInizialeWorld = distanzaTocchiWorld = glm::distance(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  posizioneMediaInizialeScreen = posizioneMediaScreen = Media(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  posizioneMediaInizialeWorld = posizioneMediaWorld = Media(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  // Comes after the assignments above but before the event, so handlers of onGestureBegin see a
  // complete starting state.
  rotazioneIniziale = rotazione = GetRotation();
  if (Touchable* t = GetTouchable()) t->Solleva(t->eventiGestures.onGestureBegin, *this, "OnGestureBegin");
}

void Gesture::Aggiorna(float dt) {
  Touchable* t = GetTouchable();
  if (!t) return;
  const float screen = glm::distance(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  // Each delta must be taken before the stored value is overwritten on the next line, or it would
  // be zero.
  deltaDistanzaTocchiScreen = screen - distanzaTocchiScreen;
  distanzaTocchiScreen = screen;
  const float world = glm::distance(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  deltaDistanzaTocchiWorld = world - distanzaTocchiWorld;
  distanzaTocchiWorld = world;
  const Vector3 mediaScreen = Media(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  deltaPosizioneScreen = mediaScreen - posizioneMediaScreen;
  posizioneMediaScreen = mediaScreen;
  const Vector3 mediaWorld = Media(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  deltaPosizioneWorld = mediaWorld - posizioneMediaWorld;
  posizioneMediaWorld = mediaWorld;
  // Shortest signed turn: a line pointing straight down would otherwise jump between ±180.
  const float r = GetRotation();
  // Going from 179 to -179 gives 2, not -358.
  deltaRotazione = Mathf::DeltaAngle(rotazione, r);
  rotazione = r;
  tempoGesture += dt;
  t->Solleva(t->eventiGestures.onGestureKeep, *this, "OnGestureKeep");

  // In exclusive mode the first movement recognised blocks the other two for the rest of the
  // gesture. The blocks below run in the order pinch, pan, rotate, so if two thresholds are passed
  // in one update, the earlier block wins.
  const bool esclusivi = t->permettiSoloUnGestureAllaVolta;
  if (!esclusivi || (!hasPanned && !hasRotated)) {
    if (hasPinched) {
      // Sits in the branch opposite to Begin, so the update that raises onPinchBegin does not also
      // raise onPinchChanged.
      if (deltaDistanzaTocchiScreen != 0.0f) t->Solleva(t->eventiGestures.onPinchChanged, *this, "OnPinchChanged");
    } else if (std::fabs(distanzaTocchiScreen - distanzaTocchiInizialeScreen) >= t->sogliaDistanzaPinch) {
      hasPinched = true;
      t->Solleva(t->eventiGestures.onPinchBegin, *this, "OnPinchBegin");
    }
  }
  if (!esclusivi || (!hasPinched && !hasRotated)) {
    if (hasPanned) {
      if (deltaPosizioneScreen != Vector3(0.0f)) t->Solleva(t->eventiGestures.onPanChanged, *this, "OnPanChanged");
    } else if (glm::distance(posizioneMediaScreen, posizioneMediaInizialeScreen) >= t->sogliaDistanzaPan &&
               std::fabs(distanzaTocchiInizialeScreen - distanzaTocchiScreen) < t->sogliaDistanzaTocchiPan) {
      hasPanned = true;
      t->Solleva(t->eventiGestures.onPanBegin, *this, "OnPanBegin");
    }
  }
  if (!esclusivi || (!hasPinched && !hasPanned)) {
    if (hasRotated) {
      // The turn is measured the short way from the start, so it cannot exceed 180 degrees.
      if (deltaRotazione != 0.0f) t->Solleva(t->eventiGestures.onRotateChanged, *this, "OnRotateChanged");
    } else if (std::fabs(Mathf::DeltaAngle(rotazioneIniziale, rotazione)) > t->sogliaRotazione) {
      hasRotated = true;
      t->Solleva(t->eventiGestures.onRotateBegin, *this, "OnRotateBegin");
    }
  }
}

}  // namespace vc
