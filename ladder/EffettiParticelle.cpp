/*
 * All three calls have empty bodies, so passing null has no effect.
 */
#include "ladder/EffettiParticelle.h"

namespace vc {

void EffettiParticelle::Play(ParticleSystem*) {}
void EffettiParticelle::Stop(ParticleSystem*) {}
void EffettiParticelle::SetEmissione(ParticleSystem*, float) {}

}  // namespace vc
