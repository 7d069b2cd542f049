// The piston-driven rung: its pistons (left, right or both, in or out of
// phase) play while obstacles run, and stop for good once a hand grips it.
#pragma once

#include "ladder/Modulo.h"

namespace vc {

class StantuffoPioloMobile;

class ModuloMobile : public Modulo {
 public:
  StantuffoPioloMobile* stantuffoDX = nullptr;
  StantuffoPioloMobile* stantuffoSX = nullptr;
  bool bloccato = false;  // stopped by a hand, never moves again

  // Pistons by movimento (phases 0, or 0 and 0.5 for CentraleAlternato), then shifted by the record's fase.
  void Inizializza(Piolo* piolo) override;
  // Motion follows the level's obstacle pause unless stopped.
  void Aggiorna() override;
  void Blocca();
  bool IsCentraleSimmetrico() const;
  bool IsStantuffoDestroAttivo() const;
  bool IsStantuffoSinistroAttivo() const;
};

}  // namespace vc
