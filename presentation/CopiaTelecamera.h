// CopiaTelecamera: keeps a second camera's field of view equal to another's,
// so a camera drawn on top of the play camera zooms with it. Runs after all
// per-frame updates, once the play camera has set this frame's focal length.
#pragma once

#include "engine/Component.h"

namespace vc {

class Camera;

class CopiaTelecamera : public Component {
 public:
  Camera* cameraDaCopiare = nullptr;
  Camera* myCamera = nullptr;  // the camera on this object when unset

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace vc
