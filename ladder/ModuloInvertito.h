// The inverting rung: the first grip swaps the climber's hands (the hand's
// side); the rung then jams its gears and works no more.
#pragma once

#include "engine/AudioClip.h"
#include "ladder/Modulo.h"

namespace vc {

class AudioSource;
class ParticleSystem;
class Rotazione;

class ModuloInvertito : public Modulo {
 public:
  ParticleSystem* particella = nullptr;
  ParticleSystem* fumoDestra = nullptr;
  ParticleSystem* fumoSinistra = nullptr;
  AudioSource* suonoIngranaggi = nullptr;   // the gears' loop
  AudioClipPtr suonoBloccato;
  Rotazione* scriptRotazione = nullptr;     // the turning gears
  bool usato = false;

  void Toccato();
};

}  // namespace vc
