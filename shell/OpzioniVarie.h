// OpzioniVarie: vibration on or off ("OpzioniVarie").
#pragma once

#include "engine/Json.h"
#include "shell/Opzioni.h"

namespace vc {

class OpzioniVarie : public Opzioni {
 public:
  static constexpr const char* chiave = "OpzioniVarie";

  bool vibrazione = true;
};

VC_RECORD(OpzioniVarie, vibrazione)

}  // namespace vc
