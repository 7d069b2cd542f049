// Tocco: the record of one touch (a finger, a mouse button or a virtual touch
// made by code) that every touch handler receives by reference. Its Touchable
// owns it while the finger is down and fills it in; handlers only read it.
// Screen positions are viewport units (0 … 1, bottom-left origin); pixel
// positions are the platform's; times are real seconds.
#pragma once

#include "engine/Math.h"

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
  Vector3 deltaPosizioneWorld{0.0f};
  Vector3 deltaPosizioneWorldSmooth{0.0f};
  Vector3 deltaPosizioneWorldFramePrecedente{0.0f};
  Vector3 offsetToccoInizialeWorld{0.0f};
  // informazioniRaycast (the last 3D hit on the object) joins with the physics ray casts.
  Vector3 posizioneInizialeScreen{0.0f};
  Vector3 posizioneScreen{0.0f};
  Vector3 deltaPosizioneScreen{0.0f};
  Vector3 deltaPosizioneScreenSmooth{0.0f};
  Vector3 deltaPosizioneScreenFramePrecedente{0.0f};
  Vector3 offsetToccoInizialeScreen{0.0f};
  Vector3 posizioneInizialePixel{0.0f};
  Vector3 posizionePixel{0.0f};
  Vector3 posizioneVirtuale{0.0f};
  bool isOnOggetto = false;
  bool oggettoPremuto = false;
  bool hasDragged = false;
  bool hasLongPressed = false;
  bool isDistrutto = false;
  Transform* transformOggetto = nullptr;
  float tempoTocco = 0.0f;  // s the touch has lasted
  float tempoInizioTocco = 0.0f;
  float tempoFineTocco = 0.0f;
  float distanzaPercorsaWorld = 0.0f;
  float distanzaPercorsaScreen = 0.0f;
  Vector3 direzioneSwipeScreen{0.0f};  // end − start, set when a swipe is recognised
  Vector3 direzioneSwipeWorld{0.0f};
  bool inizializziato = false;

  // The receiver that owns this touch (null for a record made by hand).
  Touchable* GetTouchable() const { return touchable_; }
  void SetTouchable(Touchable* touchable) { touchable_ = touchable; }

 private:
  Touchable* touchable_ = nullptr;
};

}  // namespace vc
