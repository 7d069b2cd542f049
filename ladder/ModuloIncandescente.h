// The glowing-hot rung: only its glow faces the camera; the burning is the hand's.
#pragma once

#include "ladder/Modulo.h"

namespace vc {

class LookAt;

class ModuloIncandescente : public Modulo {
 public:
  LookAt* scriptBillboardBloom = nullptr;  // keeps the glow facing the play camera

  void Inizializza(Piolo* piolo) override;
};

}  // namespace vc
