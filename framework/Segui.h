// Segui: keeps its node at the offset from a target it had on its first
// frame, after every per-frame update; exactly (velocitaFollow 0) or easing
// towards it. Locked axes keep the node's own coordinate. A shadow (isShadow)
// leaves its parent, keeps its local offset instead, and goes away when its
// target does; any other follower stays put. The node's own mesh and sprite
// renderers are off while the target is inactive.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vc {

class Segui : public Component {
 public:
  struct AssiBloccate {
    bool x = false, y = false, z = false;
    bool IsSomethingBlocked() const { return x || y || z; }
  };

  Ref<Transform> target;
  float velocitaFollow = 0.0f;  // 0: exact; else the fraction per second of the way
  bool isShadow = false;
  AssiBloccate bloccaAssi;
  bool copiaRotazione = false;

  void Start() override;
  void LateUpdate() override;

  void Posiziona(const Vector3& posizione);
  void SetRendererAttivo(bool attivo);

 private:
  Vector3 offsetWorld_{0.0f}, offsetLocale_{0.0f};
  Quaternion rotazioneIniziale_{1, 0, 0, 0};
  bool rendererSpento_ = false;
  bool iniziato_ = false;
};

}  // namespace vc
