// The magnetic rung: it slides back and forth (a procedural move shifted by
// the record's fase) while obstacles run, and stops for good once gripped.
#pragma once

#include "ladder/Modulo.h"

namespace vc {

class LookAt;
class Muovi;
class ParticleSystem;
class SquashAndStretch;

class ModuloMagnetico : public Modulo {
 public:
  LookAt* scriptBillboardBloom = nullptr;
  SquashAndStretch* scriptSquash = nullptr;
  Muovi* scriptMuovi = nullptr;
  ParticleSystem* particelleMovimento = nullptr;
  bool bloccato = false;   // stopped by a hand, never moves again
  bool movimento = false;  // the move and squash components are playing

  // Billboard on; move, its two events and the squash offset shifted by fase, wrapped into [0, 1).
  void Inizializza(Piolo* piolo) override;
  void Aggiorna() override;
  void SetMovimento(bool valore);
  void Blocca();
};

}  // namespace vc
