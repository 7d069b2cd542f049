// Null-safe calls on the optional particle systems of the hands and the
// climber (every one of them is an editor-set reference that may be empty).
#pragma once

namespace vc {

class ParticleSystem;

class EffettiParticelle {
 public:
  EffettiParticelle() = delete;
  static void Play(ParticleSystem* particelle);
  static void Stop(ParticleSystem* particelle);
  // Particles per second.
  static void SetEmissione(ParticleSystem* particelle, float rate);
};

}  // namespace vc
