/*
 * Plays the rung's jump sound, or stays silent when no clip is set.
 */
#include "ladder/ModuloSalterino.h"

#include "services/AudioManager.h"

namespace vc {

void ModuloSalterino::Suona() {
  if (suonoSalto) AudioManagerExtensionMethod::Play(suonoSalto);
}

}  // namespace vc
