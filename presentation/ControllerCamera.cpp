#include "presentation/ControllerCamera.h"

#include "framework/Shaker.h"

namespace vc {

void ControllerCamera::Inizializza() {}
void ControllerCamera::Muori() {}
void ControllerCamera::Rinasci() {}
void ControllerCamera::Shake() {
  if (shaker) shaker->OneShot(0.5f, 0.15f);
}
void ControllerCamera::EntraTeletrasporto() {}
void ControllerCamera::EsciTeletrasporto() {}
void ControllerCamera::Panoramica(float, float, CurvaPtr, float, std::function<void()>) {}

}  // namespace vc
