/*
 * Jams the rung when touched, stopping the gears and their sound and playing the effects; usato is
 * set but not tested here, so each call replays them.
 */
#include "ladder/ModuloInvertito.h"

#include "engine/AudioSource.h"
#include "framework/Rotazione.h"
#include "presentation/Effetti.h"
#include "services/AudioManager.h"

namespace vc {

void ModuloInvertito::Toccato() {
  usato = true;
  Effetti::Play(particella);
  if (suonoBloccato) AudioManagerExtensionMethod::Play(suonoBloccato);
  if (scriptRotazione) scriptRotazione->SetIsPlaying(false);
  if (suonoIngranaggi) suonoIngranaggi->Stop();
  Effetti::Play(fumoDestra);
  Effetti::Play(fumoSinistra);
}

}  // namespace vc
