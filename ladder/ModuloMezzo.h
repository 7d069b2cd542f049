// The half rung: only the piece on the record's side exists.
#pragma once

#include "ladder/Modulo.h"

namespace vc {

class GameObject;

class ModuloMezzo : public Modulo {
 public:
  GameObject* blocco = nullptr;  // the half rung's scene object

  // Turns the half towards the record's side: Destra → (0, 180, 0), Sinistra → (0, 0, 0).
  void Inizializza(Piolo* piolo) override;
  bool IsDestra() const;
  bool IsSinistra() const;
};

}  // namespace vc
