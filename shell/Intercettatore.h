// Intercettatore: the world-touch interceptor, kept across scene loads. While
// menu interaction is off it is on and catches every touch before it reaches
// a screen's buttons or the 3D world (a full-screen, invisible, touch-blocking
// panel over everything but the loading curtain). It follows the scene's
// camera: detached before a scene change, attached to the new main camera (or
// the first camera) after it.
#pragma once

#include "engine/Component.h"

namespace vc {

class Intercettatore : public Component {
 public:
  GameObject* blocco = nullptr;  // the touch-blocking panel (set by the builder)
  bool isAttivo = false;

  void SetInterazione(bool interazione);
  void StaccaDallaTelecamera();
  void AttaccaAllaTelecamera();  // warns when the scene has no camera
  bool HasTelecamera() const { return haTelecamera_; }

 private:
  bool haTelecamera_ = false;
};

}  // namespace vc
