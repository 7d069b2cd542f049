#include "services/SuoniGioco.h"

#include "engine/Audio.h"
#include "engine/AudioClips.h"
#include "engine/RunReport.h"
#include "services/MusicManager.h"
#include "services/synth/SynthLibrary.h"
#include "services/synth/SynthQueue.h"

namespace vc {

namespace {
// What is playing and what has played: read by the headless report and, on
// the web, by the page (the browser test checks music and move sounds there).
void RiempiRapporto(Json& audio) {
  audio["audible"] = Audio::Backend().IsAudible();
  std::string traccia;
  bool suona = false;
  float volume = 0;
  if (MusicManager::IsCreato()) {
    const MusicManager* m = MusicManager::Instance();
    if (m->audioSource && m->audioSource->Clip()) traccia = m->audioSource->Clip()->Name();
    suona = m->audioSource && m->audioSource->IsPlaying();
    volume = m->audioSource ? m->audioSource->Volume() : 0.0f;
  }
  audio["music"] = traccia;
  audio["musicPlaying"] = suona;
  audio["musicVolume"] = volume;
  Json suonati = Json::object();
  for (const auto& [nome, volte] : Audio::PlayCounts()) suonati[nome] = volte;
  audio["played"] = std::move(suonati);
  audio["loading"] = AudioClips::PendingCount();  // clip requests not answered yet
  audio["rendering"] = SynthQueue::Count();       // descriptions waiting for the synthesiser
}
}  // namespace

std::string SuoniGioco::Percorso(std::string_view nome) { return SynthLibrary::kSounds + std::string(nome); }

void SuoniGioco::Installa() {
  SynthLibrary::Install();
  RunReport::SetContributor("audio", RiempiRapporto);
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
