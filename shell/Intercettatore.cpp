/*
 * Switches a touch-blocking panel opposite to menu interaction and records whether the scene has a
 * camera.
 */
#include "shell/Intercettatore.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/Camera.h"

namespace vc {

void Intercettatore::SetInterazione(bool interazione) {
  isAttivo = !interazione;
  // isAttivo follows the request even when no panel is set.
  if (blocco) blocco->SetActive(isAttivo);
}

void Intercettatore::StaccaDallaTelecamera() { haTelecamera_ = false; }

void Intercettatore::AttaccaAllaTelecamera() {
  Camera* camera = Camera::Main();
  if (!camera) camera = GameObject::FindObjectOfType<Camera>();
  haTelecamera_ = camera != nullptr;
  if (!haTelecamera_) Debug::LogWarning("INTERCETTATORE: non trovo telecamere!?");
}

}  // namespace vc
