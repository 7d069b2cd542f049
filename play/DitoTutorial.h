// DitoTutorial: the finger on a tutorial card, mimicking the gesture the card
// teaches. It listens to the card's animator for the five finger triggers
// ("Tap", "SwipeHorizontally", "TapLeftRight", "DontTap", "TapLeft") and
// loops that gesture on real time, since the game is frozen while a card is
// up: the fingertip presses and a ripple spreads for a tap, slides across
// for a swipe, taps one side then the other, or hovers under a pulsing
// "no" sign.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "play/DatiTutorial.h"

namespace vc {

class Animator;
class Image;
class RectTransform;

class DitoTutorial : public Component {
 public:
  Animator* animator = nullptr;
  RectTransform* dito = nullptr;   // the finger; its pivot is the fingertip
  Image* onda = nullptr;           // the ripple ring where the fingertip touches
  Image* divieto = nullptr;        // the "no" sign over the finger (DontTap)
  float ampiezza = 190.0f;         // pixels from the centre to a side
  float periodo = 1.4f;            // real seconds of one gesture

  // The gesture being played; none until the first trigger.
  bool HasGesto() const { return hasGesto_; }
  TipoAnimazioneDitoTutorial Gesto() const { return gesto_; }

  void Update() override;

 private:
  void Posa(float fase);
  void Tocco(float fase, float x);  // one tap at x over the phase [0, 1)

  TipoAnimazioneDitoTutorial gesto_ = TipoAnimazioneDitoTutorial::Tap;
  bool hasGesto_ = false;
  float tempo_ = 0.0f;  // real seconds since the gesture began
};

}  // namespace vc
