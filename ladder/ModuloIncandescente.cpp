/*
 * Stores the owner and makes the glow's billboard face the camera.
 */
#include "ladder/ModuloIncandescente.h"

#include "framework/LookAt.h"

namespace vc {

void ModuloIncandescente::Inizializza(Piolo* piolo) {
  Modulo::Inizializza(piolo);
  if (scriptBillboardBloom) scriptBillboardBloom->guardaCamera = true;
}

}  // namespace vc
