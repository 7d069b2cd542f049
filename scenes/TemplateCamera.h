// The play camera rig of the "Gioco" scene: root (ControllerCamera, follows
// the hands) → pivot (turns; its reference orientations are siblings under
// the root) → roll (tilts) → impact shaker → combo shaker → camera (the
// dolly). The pivot's local +Y is the view axis, so the roll node's Y angle
// rolls the picture; the impact shaker node turns the view axis back onto
// +Z, the axis the camera's dolly moves along.
//
// The pivot sits above the hands' midpoint, and the camera looks up at it
// from below and behind: the two hands fill the lower part of a portrait
// screen and the ladder ahead the rest.
#pragma once

#include "engine/Math.h"

namespace vc {

class ControllerCamera;
class Giocatore;
class Transform;

class TemplateCamera {
 public:
  TemplateCamera() = delete;

  static constexpr float altezzaPerno = 24.0f;       // world units above the hands' midpoint
  static constexpr float distanzaTelecamera = 86.0f;  // from the pivot, along the view axis
  static constexpr float inclinazioneVista = 26.0f;   // degrees the camera looks up

  // Builds the rig at the hands' starting midpoint and tags its camera "MainCamera".
  static ControllerCamera* Costruisci(Giocatore* giocatore, const Vector3& centroMani);
};

}  // namespace vc
