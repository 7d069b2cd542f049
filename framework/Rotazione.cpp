/*
 * Turns the node by one of two routes: Curva mode leaves timing to CicloAnimazione and sets
 * absolute angles in Applica, while Lineare mode adds a step to the current rotation.
 */
#include "framework/Rotazione.h"

#include "engine/Log.h"
#include "engine/Transform.h"

namespace vc {

Rotazione::Rotazione() {
  SetCurva(AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
  Aggiorna();
}

void Rotazione::SetAsseRotazione(Asse asse) {
  asseRotazione = asse;
  Aggiorna();
}

void Rotazione::Aggiorna() { versore_ = VersoreAsse(asseRotazione); }

void Rotazione::Update() {
  if (!isPlaying) return;
  if (IsRotazioneCurva()) {
    if (versore_ != VersoreAsse(asseRotazione)) Aggiorna();  // the axis was changed in place
    CicloAnimazione::Update();
    return;
  }
  // With rotazione.z = 1, a 0.02 s frame turns 1 × 0.02 × 100 = 2 degrees.
  const Vector3 passo = rotazione * (FrameTime() * 100.0f);
  if (passo == Vector3(0.0f)) return;
  Transform* t = GetTransform();
  if (coordinateLocali) {
    t->Rotate(passo);
  } else {
    // Multiplying on the left applies the step about the world's axes.
    t->SetRotation(QuaternionFromEuler(passo) * t->Rotation());
  }
}

void Rotazione::PlayOneShot() {
  if (!IsRotazioneCurva()) {
    Debug::LogWarning("Rotazione: usa una curva di animazione!");
    return;
  }
  CicloAnimazione::PlayOneShot();
}

// Curve value 0.25 on Z gives 90 degrees; the other two angles become 0.
void Rotazione::Applica(float v) { GetTransform()->SetLocalEulerAngles(versore_ * (v * 360.0f)); }

}  // namespace vc
