/*
 * Captures the offsets and rotation once in Start, then rebuilds the wanted position from the
 * target in each LateUpdate and hands it to Posiziona.
 */
#include "framework/Segui.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/MeshRenderer.h"
#include "render/SpriteRenderer.h"

#include <algorithm>

namespace vc {

void Segui::Start() {
  Transform* t = GetTransform();
  if (Transform* bersaglio = target.Get()) {
    // Both offsets are measured before a shadow leaves its parent, because detaching changes its
    // local position. With no target yet they stay zero.
    offsetWorld_ = t->Position() - bersaglio->Position();
    offsetLocale_ = t->LocalPosition() - bersaglio->LocalPosition();
  }
  if (isShadow) t->SetParent(nullptr, true);
  rotazioneIniziale_ = t->Rotation();
  iniziato_ = true;
}

void Segui::LateUpdate() {
  if (!iniziato_) return;
  Transform* bersaglio = target.Get();
  if (!bersaglio || bersaglio->IsDestroyed()) {
    if (isShadow) Object::Destroy(GetGameObject());
    return;
  }
  const bool visibile = bersaglio->GetGameObject()->ActiveInHierarchy();
  // The two flags are opposites when in step; equality means the target's state changed, so the
  // renderers are touched only on a change.
  if (visibile == rendererSpento_) SetRendererAttivo(visibile);
  const Vector3 proprio = GetTransform()->Position();
  Vector3 voluta = bersaglio->Position() + (isShadow ? offsetLocale_ : offsetWorld_);
  if (bloccaAssi.x) voluta.x = proprio.x;
  if (bloccaAssi.y) voluta.y = proprio.y;
  if (bloccaAssi.z) voluta.z = proprio.z;
  Posiziona(voluta);
  if (copiaRotazione) GetTransform()->SetRotation(rotazioneIniziale_ * bersaglio->Rotation());
}

void Segui::Posiziona(const Vector3& posizione) {
  Transform* t = GetTransform();
  if (velocitaFollow == 0.0f) {
    t->SetPosition(posizione);
    return;
  }
  // A 0.02 s frame at speed 5 covers 0.1 of the remaining distance; the clamp stops a long frame
  // from overshooting.
  const float k = std::clamp(Time::DeltaTime() * velocitaFollow, 0.0f, 1.0f);
  t->SetPosition(t->Position() + (posizione - t->Position()) * k);
}

void Segui::SetRendererAttivo(bool attivo) {
  rendererSpento_ = !attivo;
  for (MeshRenderer* r : GetGameObject()->GetComponents<MeshRenderer>()) r->SetEnabled(attivo);
  for (SpriteRenderer* r : GetGameObject()->GetComponents<SpriteRenderer>()) r->SetEnabled(attivo);
}

}  // namespace vc
