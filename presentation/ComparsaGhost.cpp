/*
 * Waits for a mesh to be enabled, then plays one scale tween from a flattened pose back to its
 * full scale.
 */
#include "presentation/ComparsaGhost.h"

#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "engine/Transform.h"
#include "render/MeshRenderer.h"

namespace vc {

void ComparsaGhost::Update() {
  if (!mesh || !mesh->IsEnabled()) return;
  SetEnabled(false);  // once shown, a ghost stays shown
  Transform* t = mesh->GetTransform();
  // Read before the squash below, because it is the tween's target.
  const Vector3 scala = t->LocalScale();
  t->SetLocalScale(Vector3(scala.x * 0.6f, scala.y * 0.05f, scala.z));
  OrvelTween::Scala(mesh->GetGameObject(), scala, durata)->SetCurvaAnimazione(TipoCurvaAnimazione::BackOut);
}

}  // namespace vc
