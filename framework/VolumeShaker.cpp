#include "framework/VolumeShaker.h"

#include "engine/GameObject.h"
#include "framework/Shaker.h"

namespace vc {

// Full strength at the centre fading to nothing at the edge, until authored otherwise.
VolumeShaker::VolumeShaker() : curvaFalloff(AnimationCurve::Linear(0, 1, 1, 0)) {}

void VolumeShaker::Awake() {
  if (mandaEventiObserver && notificaRegister == NotificaRegister::OnAwake) Registra();
}
void VolumeShaker::Start() {
  if (mandaEventiObserver && notificaRegister == NotificaRegister::OnStart) Registra();
}
void VolumeShaker::OnEnable() {
  if (mandaEventiObserver && notificaRegister == NotificaRegister::OnEnable) Registra();
}
void VolumeShaker::OnDisable() {
  if (mandaEventiObserver && notificaUnregister == NotificaUnregister::OnDisable) Unregistra();
}
void VolumeShaker::OnDestroy() {
  // Lists hold weak references, so a volume that does not say goodbye is simply skipped.
  if (mandaEventiObserver && notificaUnregister == NotificaUnregister::OnDestroy) Unregistra();
}

void VolumeShaker::Registra() {
  for (Shaker* s : GameObject::FindObjectsOfType<Shaker>(true)) s->RegistraVolume(this);
}

void VolumeShaker::Unregistra() {
  for (Shaker* s : GameObject::FindObjectsOfType<Shaker>(true)) s->UnregistraVolume(this);
}

float VolumeShaker::IntensitaA(float distanza) const {
  if (!(raggio > 0.0f) || distanza > raggio) return 0.0f;
  return curvaFalloff.Evaluate(distanza / raggio) * intensitaAlCentro;
}

}  // namespace vc
