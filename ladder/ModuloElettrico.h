// The electrified rung: switched on and off on a timed cycle by its rung
// (intervalloTempo.x seconds off, .y seconds on, the record's fase delaying
// the first cycle). Switching on electrocutes every hand on the rung.
#pragma once

#include "engine/Math.h"
#include "ladder/Modulo.h"

#include <memory>

namespace vc {

class AudioSource;
class GameObject;
class ParticleSystem;
class Tween;

class ModuloElettrico : public Modulo {
 public:
  bool elettrizzato = false;
  bool canElettrizzare = true;                // false keeps the rung off
  ParticleSystem* particelle = nullptr;       // the sparks
  GameObject* bloom = nullptr;                // the glow, shown while on
  Vector2 intervalloTempo{2.0f, 1.0f};        // x: seconds off, y: seconds on
  AudioSource* audioSource = nullptr;         // the buzz, volume 1 while on
  float emissioneParticelleIniziale = 0.0f;   // spark rate while on, per second
  std::shared_ptr<Tween> tweenAudioSource;    // the running buzz volume fade

  // Caches the sparks' emission rate as emissioneParticelleIniziale.
  void Inizializza(Piolo* piolo) override;
  // On or off: sparks, glow and buzz follow; switching on electrocutes every hand on the rung.
  void SetElettrizzato(bool valore);
};

}  // namespace vc
