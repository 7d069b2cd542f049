// LookAt: turns one of its node's axes (asseLocalUp: right for X, up for Y,
// forward for Z) after every per-frame update — along the target's facing
// (allineaAsseTarget), or away from the target (towards it with invertiAsse),
// with the locked coordinates x, y, z of the target replaced by the node's
// own. With guardaCamera the target is the main camera (billboards). With
// soloOnStart it looks once, on its first frame.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/Asse.h"

namespace vc {

class LookAt : public Component {
 public:
  bool guardaCamera = false;
  Ref<Transform> target;
  bool allineaAsseTarget = false;
  Asse asseLocalUp = Asse::Z;
  bool soloOnStart = false;
  bool invertiAsse = false;
  bool x = false, y = false, z = false;  // lock that coordinate of the target to the node's own
  bool eseguiInEditMode = true;          // for the authoring tools

  void Start() override;
  void LateUpdate() override;

  void Look();
  void PrendiReferences();

  // Sets one of a transform's axes to a world direction.
  static void ImpostaAsse(Transform* t, Asse asse, const Vector3& direzione);

 private:
  // What the last look saw: when neither the target nor this node has moved
  // since and the settings are the same, the turn it set still holds (a still
  // camera costs nothing).
  unsigned Impostazioni() const;
  const Transform* targetVisto_ = nullptr;
  unsigned impostazioniViste_ = ~0u;
  uint64_t versioneTarget_ = 0, versionePropria_ = 0;
};

}  // namespace vc
