// Gesture: what two touches of one Touchable do together while both are down
// — pinch (their distance changes), pan (their midpoint moves) and rotate
// (the line between them turns). The receiver builds one when its second
// touch joins and updates it after its touches every update. Screen values
// are viewport units, world values world units, angles degrees, times real
// seconds.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

#include <memory>

namespace vc {

class GameObject;
class Tocco;
class Touchable;

class Gesture {
 public:
  Gesture(Touchable* touchable, std::shared_ptr<Tocco> primo, std::shared_ptr<Tocco> secondo);
  Gesture(const Gesture&) = delete;
  Gesture& operator=(const Gesture&) = delete;

  std::shared_ptr<Tocco> tocco_1, tocco_2;
  GameObject* oggetto = nullptr;
  float tempoGesture = 0.0f;        // s
  float tempoInizioGesture = 0.0f;  // s, real clock
  float tempoFineGesture = 0.0f;    // s, real clock
  Vector3 posizioneMediaInizialeScreen{0.0f}, posizioneMediaInizialeWorld{0.0f};
  Vector3 posizioneMediaScreen{0.0f}, posizioneMediaWorld{0.0f};
  Vector3 deltaPosizioneScreen{0.0f}, deltaPosizioneWorld{0.0f};  // midpoint movement in the last update
  float distanzaTocchiInizialeScreen = 0.0f, distanzaTocchiScreen = 0.0f, deltaDistanzaTocchiScreen = 0.0f;
  float distanzaTocchiInizialeWorld = 0.0f, distanzaTocchiWorld = 0.0f, deltaDistanzaTocchiWorld = 0.0f;
  float rotazioneIniziale = 0.0f, rotazione = 0.0f, deltaRotazione = 0.0f;  // degrees
  bool hasPinched = false, hasPanned = false, hasRotated = false;

  Touchable* GetTouchable() const { return touchable_.Get(); }
  // The signed angle (degrees, −180 … 180) from the camera's up direction to
  // the line from touch 2 to touch 1, about the camera's backward axis. While
  // the two world points coincide the line has no direction and the last
  // rotation is kept.
  float GetRotation() const;
  void Distruggi();  // ends it as when a touch lifts (onGestureEnd)
  void Cancella();   // ends it with onGestureCancel

 private:
  friend class Touchable;
  void Inizializza();
  void Aggiorna(float deltaTime);

  Ref<Touchable> touchable_;
};

}  // namespace vc
