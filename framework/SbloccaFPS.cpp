/*
 * Hands maxFPS to the engine as its target frame rate, 0.1 real seconds after Start.
 */
#include "framework/SbloccaFPS.h"

#include "engine/Application.h"

namespace vc {

void SbloccaFPS::Start() { StartRoutine(Applica()); }

Routine SbloccaFPS::Applica() {
  co_await WaitRealtime{0.1f};
  ApplicaFPS();
}

void SbloccaFPS::ApplicaFPS() { Application::SetTargetFrameRate(maxFPS); }

}  // namespace vc
