// GeometriaMano: the proportions of the rigged base hand (render/HandRig) as
// the skins and the poses need them — joint positions in the bind pose,
// finger directions, segment lengths and thicknesses, in hand units (the
// rig's own space: fingers up +Y, palm towards +Z, thumb on -X).
#pragma once

#include "engine/Math.h"
#include "render/HandRig.h"

namespace vc {

class GeometriaMano {
 public:
  GeometriaMano() = delete;

  static constexpr HandFinger dita[5] = {HandFinger::Thumb, HandFinger::Index, HandFinger::Middle, HandFinger::Ring,
                                         HandFinger::Little};
  // Joint 0..2 of a finger in the bind pose; 3 is the fingertip.
  static Vector3 Giunto(HandFinger dito, int giunto);
  static Vector3 Direzione(HandFinger dito);  // towards the tip, unit
  static float Lunghezza(HandFinger dito, int segmento);
  static float Raggio(HandFinger dito);
  // Front-to-back thickness of the bare palm and where its middle is on Z.
  static constexpr float spessorePalmo = 2.3f;
  static constexpr float centroPalmoZ = 0.15f;
};

}  // namespace vc
