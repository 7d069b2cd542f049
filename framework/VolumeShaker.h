// VolumeShaker: a shake source with a radius. A Shaker within `raggio` of it
// adds curvaFalloff(distance / raggio) × intensitaAlCentro to its intensity.
// Shakers find volumes by searching the scene, or — with
// mandaEventiObserver — the volume registers itself with every shaker (those
// in Observer mode keep it) at the moment notificaRegister names, and leaves
// at the one notificaUnregister names.
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"

#include <cstdint>

namespace vc {

class VolumeShaker : public Component {
 public:
  enum class NotificaRegister : int32_t { OnStart = 0, OnEnable = 1, OnAwake = 2, Manuale = 3 };
  enum class NotificaUnregister : int32_t { OnDestroy = 0, OnDisable = 1, Manuale = 2 };
  enum class DisegnaGizmo : int32_t { Mai = 0, Sempre = 1, SoloSelected = 2 };

  VolumeShaker();

  bool attivo = true;
  float intensitaAlCentro = 0.0f;  // 0 … 1 at the centre
  AnimationCurve curvaFalloff;     // over distance / raggio: 0 at the centre … 1 at the edge
  float raggio = 1.0f;             // world units
  bool mandaEventiObserver = false;
  NotificaRegister notificaRegister = NotificaRegister::OnStart;
  NotificaUnregister notificaUnregister = NotificaUnregister::OnDestroy;
  DisegnaGizmo disegnaGizmo = DisegnaGizmo::SoloSelected;  // the editor's drawing

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // With every shaker of the scene (only Observer shakers keep it).
  void Registra();
  void Unregistra();
  // What this volume adds at a distance (0 beyond the radius).
  float IntensitaA(float distanza) const;
};

}  // namespace vc
