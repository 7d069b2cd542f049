// Rotazione: turns its node. In Curva mode on a looping cycle: local Euler
// angles = the unit axis × (curve value × 360), so a curve from 0 to 1 turns
// one full turn per cycle. In Lineare mode steadily, without cycle, pause or
// events: rotazione × dt × 100 degrees per frame, in the node's own space or
// in world space.
#pragma once

#include "framework/Asse.h"
#include "framework/CicloAnimazione.h"

#include <cstdint>

namespace vc {

class Rotazione : public CicloAnimazione {
 public:
  enum class TipoRotazione : int32_t { Lineare = 0, Curva = 1 };

  Rotazione();

  TipoRotazione tipoRotazione = TipoRotazione::Lineare;
  Asse asseRotazione = Asse::Z;
  Vector3 rotazione{0.0f};      // Lineare: degrees per (frame time × 100)
  bool coordinateLocali = true;  // Lineare: the node's own axes (else the world's)

  void Update() override;
  void PlayOneShot() override;

  bool IsRotazioneCurva() const { return tipoRotazione == TipoRotazione::Curva; }
  void SetAsseRotazione(Asse asse);
  void Aggiorna();  // recomputes the unit axis
  Vector3 Versore() const { return versore_; }

 protected:
  void Applica(float valoreCurva) override;

 private:
  Vector3 versore_{0, 0, 1};
};

}  // namespace vc
