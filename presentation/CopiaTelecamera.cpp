/*
 * Copies one camera's field of view to another in each LateUpdate.
 */
#include "presentation/CopiaTelecamera.h"

#include "engine/GameObject.h"
#include "render/Camera.h"

namespace vc {

void CopiaTelecamera::Awake() {
  if (!myCamera) myCamera = GetGameObject()->GetComponent<Camera>();
}

void CopiaTelecamera::LateUpdate() {
  // Looked up again in case the camera was added after Awake.
  if (!myCamera) myCamera = GetGameObject()->GetComponent<Camera>();
  if (myCamera && cameraDaCopiare) myCamera->SetFieldOfView(cameraDaCopiare->FieldOfView());
}

}  // namespace vc
