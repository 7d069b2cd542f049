// OpzioniGrafiche: frame-rate target and rendering resolution ("OpzioniGrafiche").
#pragma once

#include "engine/Json.h"
#include "shell/Opzioni.h"

#include <cstdint>

namespace vc {

class OpzioniGrafiche : public Opzioni {
 public:
  static constexpr const char* chiave = "OpzioniGrafiche";
  static constexpr int32_t fpsRisparmioBatteria = 40;  // the battery-saving switch

  int32_t fpsMassimi = 60;  // frames per second
  float renderScale = 1.0f;
  int32_t antialias = 2;    // multisample count (kept, not applied)
};

VC_RECORD(OpzioniGrafiche, fpsMassimi, renderScale, antialias)

}  // namespace vc
