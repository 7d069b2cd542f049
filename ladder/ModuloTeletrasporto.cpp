/*
 * Plays the rung's teleport sound, or stays silent when no clip is set.
 */
#include "ladder/ModuloTeletrasporto.h"

#include "services/AudioManager.h"

namespace vc {

void ModuloTeletrasporto::Suona() {
  if (suonoTeletrasporto) AudioManagerExtensionMethod::Play(suonoTeletrasporto);
}

}  // namespace vc
