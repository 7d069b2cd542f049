// Tocco: the record of one touch (a finger, a mouse button or a virtual touch
// made by code) that every touch handler receives by reference. Its Touchable
// builds it when the finger goes down, updates it once per receiver update and
// drops it when the finger goes up or the touch is cancelled; handlers only
// read it (or end it through the receiver).
//
// Positions come in three spaces: pixel (the platform's, bottom-left origin),
// screen (the camera's viewport, 0 … 1 on x and y, clamped) and world (where
// the ray from the camera through the pixel meets the receiver's own
// collider; it stays put while the finger is off the object). Durations are
// real seconds summed from the receiver's updates; the clock stamps are the
// engine's real time since start-up.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"

#include <cstdint>

namespace vc {

class GameObject;
class Touchable;
class Transform;

class Tocco {
 public:
  enum class TipoTocco : int32_t { Touch = 0, Mouse = 1, Virtuale = 2 };

  int fingerId = 0;  // mouse buttons −1, −2, −3; virtual touches −11 downwards
  TipoTocco tipoTocco = TipoTocco::Touch;
  GameObject* oggetto = nullptr;  // the Touchable's object
  Vector3 posizioneInizialeWorld{0.0f};
  Vector3 posizioneWorld{0.0f};
  Vector3 deltaPosizioneWorld{0.0f};                 // world units moved in the last update
  Vector3 deltaPosizioneWorldSmooth{0.0f};           // mean of the last two movements
  Vector3 deltaPosizioneWorldFramePrecedente{0.0f};  // the movement of the update before
  Vector3 offsetToccoInizialeWorld{0.0f};            // object position − start world point
  RaycastHit informazioniRaycast;                    // the last 3D hit on the object
  Vector3 posizioneInizialeScreen{0.0f};
  Vector3 posizioneScreen{0.0f};
  Vector3 deltaPosizioneScreen{0.0f};
  Vector3 deltaPosizioneScreenSmooth{0.0f};
  Vector3 deltaPosizioneScreenFramePrecedente{0.0f};
  Vector3 offsetToccoInizialeScreen{0.0f};  // object's viewport point (z: its world z) − start screen point
  Vector3 posizioneInizialePixel{0.0f};
  Vector3 posizionePixel{0.0f};
  Vector3 posizioneVirtuale{0.0f};  // pixels, for virtual touches
  bool isOnOggetto = false;         // the ray hits the object now
  bool oggettoPremuto = false;      // began on the object, or slid onto it with onEnterContaComePremuto
  bool hasDragged = false;
  bool hasLongPressed = false;
  bool isDistrutto = false;  // the touch has ended
  Transform* transformOggetto = nullptr;
  float tempoTocco = 0.0f;       // s the touch has lasted
  float tempoInizioTocco = 0.0f;  // s, real clock
  float tempoFineTocco = 0.0f;    // s, real clock
  float distanzaPercorsaWorld = 0.0f;   // world units travelled
  float distanzaPercorsaScreen = 0.0f;  // screen units travelled
  Vector3 direzioneSwipeScreen{0.0f};   // end − start, set when a swipe is recognised
  Vector3 direzioneSwipeWorld{0.0f};
  bool inizializziato = false;  // the start step has finished

  Tocco() = default;
  Tocco(Touchable* touchable, int fingerId, TipoTocco tipo, const Vector3& posizioneVirtualeIniziale);
  Tocco(const Tocco&) = delete;
  Tocco& operator=(const Tocco&) = delete;

  // The receiver that owns this touch (null once it has gone, or for a record made by hand).
  Touchable* GetTouchable() const { return touchable_.Get(); }
  void SetTouchable(Touchable* touchable);

  bool isOverUI() const { return IsOverUI(); }
  // Mouse: the UI reports that pointer over a widget; screen touch: asked with
  // the touch's index in the platform's list; a virtual touch never is.
  bool IsOverUI() const;
  // Screen (or world) units per second over the whole touch; 0 before any time has passed.
  float VelocitaMediaScreen() const;
  float VelocitaMediaWorld() const;

  // Moves a virtual touch (pixels, or a world point turned into pixels through the camera).
  void SetPosizioneVirtuale(const Vector3& posizione, bool usaPosizioneWorld = false);
  // The pixel position by source: the platform touch with this id (zero when
  // it is no longer reported), the mouse, or the virtual position.
  Vector3 GetPixelPosition() const;
  Vector3 GetScreenPosition(bool usaPosizionePixelInCache = false) const;
  // The point where the ray meets the receiver's collider, or the last world
  // position when it misses. With controllaSeIsOnOggetto the result of the ray
  // test is remembered for the next update of the hit flag.
  Vector3 GetWorldPosition(bool usaPosizionePixelInCache = false, bool controllaSeIsOnOggetto = false);
  // Whether a tap waiting for its second tap lies within the double-tap distance.
  bool CheckDoubleTap() const;
  // Stamps the end and raises onCancel; the receiver does the removal.
  void Cancella();

 private:
  friend class Touchable;

  void Inizializza();  // the start step
  void Aggiorna();     // one receiver update
  void ApplicaHit(bool hit);

  Ref<Touchable> touchable_;
  bool hitUltimoRaggio_ = false;  // the last ray test hit the object
  bool inChiusura_ = false;       // being ended or cancelled: further end requests are ignored
};

}  // namespace vc
