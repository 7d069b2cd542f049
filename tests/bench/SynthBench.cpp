// Load-time cost of the synthesiser: one music track (the sky's, about 42 s
// of stereo at 32 kHz) and every sound effect of the game, each rendered from
// its description as the game does at start-up and when a level begins.
#include "engine/Log.h"
#include "services/synth/SynthJob.h"
#include "services/synth/SynthLibrary.h"

#include <benchmark/benchmark.h>

namespace vc {
namespace {

void RenderOne(const std::string& name, benchmark::State& state, int64_t& frames) {
  auto job = SynthLibrary::MakeJob(name);
  if (!job) {
    state.SkipWithError(("no description for " + name).c_str());
    return;
  }
  job->RunToEnd();
  AudioClipPtr clip = job->Clip();
  frames += clip ? clip->Samples() : 0;
  benchmark::DoNotOptimize(clip);
}

void SynthTracciaCielo(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  int64_t frames = 0;
  for (auto _ : state) RenderOne("Musiche/Cielo", state, frames);
  state.counters["audio_s"] = static_cast<double>(frames) / 32000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(SynthTracciaCielo)->Unit(benchmark::kMillisecond);

void SynthTuttiISuoni(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  const std::vector<std::string> sounds = SynthLibrary::Sounds();
  int64_t frames = 0;
  for (auto _ : state)
    for (const std::string& name : sounds) RenderOne(name, state, frames);
  state.counters["sounds"] = static_cast<double>(sounds.size());
}
BENCHMARK(SynthTuttiISuoni)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vc
