#include "services/SuoniGioco.h"

#include "engine/AudioClips.h"
#include "services/synth/SynthLibrary.h"

namespace vc {

std::string SuoniGioco::Percorso(std::string_view nome) { return SynthLibrary::kSounds + std::string(nome); }

void SuoniGioco::Installa() {
  SynthLibrary::Install();
  Precarica();
}

void SuoniGioco::Precarica() {
  for (const std::string& nome : SynthLibrary::Sounds()) AudioClips::LoadAsync(nome);
}

AudioClipPtr SuoniGioco::Clip(std::string_view nome) {
  const std::string percorso = Percorso(nome);
  if (AudioClipPtr clip = AudioClips::Load(percorso)) return clip;
  return SynthLibrary::RenderNow(percorso);
}

}  // namespace vc
