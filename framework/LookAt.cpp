/*
 * Points one axis of a node along a direction derived from a target, redoing the work only when
 * something changed. LateUpdate finds the camera if needed and calls Look, which compares versions
 * and settings with the last look, computes the direction and hands it to ImpostaAsse. A missing
 * target leaves the node as it is.
 */
#include "framework/LookAt.h"

#include "engine/Transform.h"
#include "render/Camera.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {

// The shortest turn from one unit direction to another.
Quaternion DaA(const Vector3& da, const Vector3& a) {
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float c = std::clamp(glm::dot(da, a), -1.0f, 1.0f);
  Vector3 asse = glm::cross(da, a);
  if (glm::length(asse) < 1e-6f) {
    if (c > 0.0f) return Quaternion(1, 0, 0, 0);
    // Opposite: half a turn about any axis across `da`.
    asse = std::fabs(da.x) < 0.9f ? glm::cross(da, Vector3(1, 0, 0)) : glm::cross(da, Vector3(0, 1, 0));
  }
  return AngleAxis(std::acos(c) * Mathf::Rad2Deg, glm::normalize(asse));
}

}  // namespace

void LookAt::Start() {
  PrendiReferences();
  if (soloOnStart) Look();
}

void LookAt::PrendiReferences() {
  if (guardaCamera && !target)
    if (Camera* cam = Camera::Main()) target = cam->GetTransform();
}

void LookAt::LateUpdate() {
  if (soloOnStart) return;
  if (guardaCamera && !target) PrendiReferences();  // the camera may come later
  Look();
}

void LookAt::Look() {
  Transform* bersaglio = target.Get();
  if (!bersaglio) return;
  Transform* t = GetTransform();
  const unsigned impostazioni = Impostazioni();
  if (bersaglio == targetVisto_ && impostazioni == impostazioniViste_ && bersaglio->Version() == versioneTarget_ &&
      t->Version() == versionePropria_)
    return;
  Vector3 d;
  if (allineaAsseTarget) {
    d = bersaglio->Forward();
  } else {
    const Vector3 proprio = t->Position();
    Vector3 punto = bersaglio->Position();
    if (x) punto.x = proprio.x;
    if (y) punto.y = proprio.y;
    if (z) punto.z = proprio.z;
    // With y locked, a node at (0, 5, 0) and a target at (0, 1, 4) give (0, 0, -4), so the node
    // stays level.
    d = proprio - punto;
  }
  if (invertiAsse) d = -d;
  ImpostaAsse(t, asseLocalUp, d);
  targetVisto_ = bersaglio;
  impostazioniViste_ = impostazioni;
  // Versions are stored after the turn, so the node's own rotation does not read as movement next
  // frame.
  versioneTarget_ = bersaglio->Version();
  versionePropria_ = t->Version();
}

unsigned LookAt::Impostazioni() const {
  return static_cast<unsigned>(asseLocalUp) << 5 | unsigned{allineaAsseTarget} << 4 | unsigned{invertiAsse} << 3 |
         unsigned{x} << 2 | unsigned{y} << 1 | unsigned{z};
}

void LookAt::ImpostaAsse(Transform* t, Asse asse, const Vector3& direzione) {
  const float l = glm::length(direzione);
  // Written as a negation so that a NaN length is rejected too.
  if (!(l > 1e-6f)) return;  // no direction: keep the rotation
  const Vector3 d = direzione / l;
  if (asse == Asse::Z) {
    // Within about 2.6 degrees of vertical, world up is nearly parallel to d and cannot fix the
    // roll.
    const Vector3 su = std::fabs(d.y) > 0.999f ? t->Up() : Vector3(0, 1, 0);
    t->SetRotation(LookRotation(d, su));
    return;
  }
  t->SetRotation(DaA(VersoreAsse(asse), d));
}

}  // namespace vc
