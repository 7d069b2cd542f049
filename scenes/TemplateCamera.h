// The play camera rig of the "Gioco" scene: root (ControllerCamera, follows
// the hands) → pivot (turns; its reference orientations are siblings under
// the root) → roll (tilts) → impact shaker → combo shaker → camera (the
// dolly). The pivot's local +Y is the view axis, so the roll node's Y angle
// rolls the picture; the impact shaker node turns the view axis back onto
// +Z, the axis the camera's dolly moves along.
//
// The pivot sits on the ladder three and a half rungs above the hands'
// midpoint, and the camera looks at it from far in front of the ladder,
// slightly from below: the two hands sit low on a portrait screen, the poles
// near its sides, and about nine rungs ahead fill the rest. A camera closer
// than this loses the rungs ahead; one looking up more steeply sinks under
// the ground at the start.
#pragma once

#include "engine/Math.h"

namespace vc {

class ControllerCamera;
class Giocatore;
class Transform;

class TemplateCamera {
 public:
  TemplateCamera() = delete;

  static constexpr float altezzaPerno = 35.0f;        // world units above the hands' midpoint
  static constexpr float distanzaTelecamera = 110.0f;  // from the pivot, along the view axis
  static constexpr float inclinazioneVista = 5.0f;     // degrees the camera looks up

  // Builds the rig at the hands' starting midpoint and tags its camera "MainCamera".
  static ControllerCamera* Costruisci(Giocatore* giocatore, const Vector3& centroMani);
};

}  // namespace vc
