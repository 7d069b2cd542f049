#include "engine/Audio.h"

#include "engine/Engine.h"
#include "engine/NullAudioBackend.h"

namespace vc {

namespace {
// Never destroyed: clips released during static destruction still reach a
// live backend.
struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  uint64_t generation = 1;
  std::map<std::string, int> plays;
};
AudioState& S() {
  static AudioState* state = [] {
    auto* s = new AudioState;
    // Clip loads finish and voices are reclaimed at the start of each frame.
    Engine::FrameBeginHooks().AddPersistent([] { Audio::Update(); });
    return s;
  }();
  return *state;
}
}  // namespace

AudioBackend& Audio::Backend() { return *S().backend; }

uint64_t Audio::Generation() { return S().generation; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  AudioState& s = S();
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  // The old backend's voices die with it; sources notice through the generation.
  s.backend = std::move(backend);
  ++s.generation;
  s.backend->SetMasterGain(AudioListener::Volume());
  s.backend->SetMasterPaused(AudioListener::Paused());
}

void Audio::Update() {
  AudioClips::Update();
  S().backend->Update();
}

void Audio::CountPlay(const std::string& clipName) { ++S().plays[clipName]; }

const std::map<std::string, int>& Audio::PlayCounts() { return S().plays; }

void Audio::ResetForTests() {
  AudioClips::Clear();
  S().plays.clear();
  AudioListener::SetVolume(1);
  AudioListener::SetPaused(false);
  SetBackend(nullptr);
}

}  // namespace vc
