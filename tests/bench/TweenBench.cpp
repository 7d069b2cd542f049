// Per-frame cost of the tween manager: N running tweens of mixed kinds
// (movement, Bezier movement, scale, punch on the weighted Pulse curve,
// rotation, free float and 3-vector values, image colour and opacity, mesh
// renderer opacity, sound volume), two per object, eased by a mix of curves.
// Durations are long so that nothing completes while the benchmark runs.
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/OrvelTween.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/ui/Image.h"

#include <benchmark/benchmark.h>

namespace vc {
namespace {

void CreaTween(GameObject* go, int i, float& sink) {
  constexpr float kTempo = 1e6f;  // seconds
  const TipoCurvaAnimazione curve[] = {TipoCurvaAnimazione::Lineare, TipoCurvaAnimazione::Smooth,
                                       TipoCurvaAnimazione::BackOut, TipoCurvaAnimazione::Logaritmica};
  TweenPtr t;
  switch (i % 11) {
    case 0: t = OrvelTween::Muovi(go, Vector3(1, 2, 3), kTempo); break;
    case 1:
      t = OrvelTween::Muovi(go, std::make_shared<CurvaBezier>(Vector3(0), Vector3(0, 5, 0), Vector3(5, 5, 0), Vector3(5, 0, 0)),
                            kTempo);
      break;
    case 2: t = OrvelTween::Scala(go, 2.0f, kTempo); break;
    case 3: t = OrvelTween::Punch(go, 1.2f, 1.0f, kTempo); break;
    case 4: t = OrvelTween::RuotaY(go, 90, kTempo); break;
    case 5: t = OrvelTween::Valore(go, 0.0f, 1.0f, kTempo)->SetOnUpdate(std::function<void(float)>([&sink](float v) { sink += v; })); break;
    case 6: t = OrvelTween::Valore(go, Vector3(0), Vector3(1), kTempo)->SetOnUpdate(std::function<void(Vector3)>([&sink](Vector3 v) { sink += v.x; })); break;
    case 7: t = OrvelTween::Colore(go->GetComponent<Image>(), Color(0, 0, 1, 1), kTempo); break;
    case 8: t = OrvelTween::Alpha(go->GetComponent<Image>(), 0.0f, kTempo); break;
    case 9: t = OrvelTween::Alpha(go->GetComponent<MeshRenderer>(), 0.0f, kTempo); break;
    default: t = OrvelTween::Audio(go->GetComponent<AudioSource>(), 0.0f, kTempo); break;
  }
  if (i % 11 != 3) t->SetCurvaAnimazione(curve[i % 4]);
}

void BM_AvanzaTween(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  const int n = static_cast<int>(state.range(0));
  auto materiale = std::make_shared<Material>(nullptr, "Bench");
  float sink = 0;
  GameObject* go = nullptr;
  for (int i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      go = GameObject::Create("o");
      go->AddComponent<Image>();
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(materiale);
      go->AddComponent<AudioSource>();
    }
    CreaTween(go, i, sink);
  }
  Engine::Frame(1.0 / 60);  // first advance: start values captured, own material copies made
  OrvelTween* manager = OrvelTween::Instance();
  for (auto _ : state) {
    manager->Update();  // one frame's walk
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["tween"] = manager->tweenAttivi;
  Engine::ResetForTests();
}
BENCHMARK(BM_AvanzaTween)->Name("Tween/AvanzaMisti")->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same 10,000 tweens through whole engine frames (walk plus frame loop).
void BM_FrameConTween(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  float sink = 0;
  GameObject* go = nullptr;
  auto materiale = std::make_shared<Material>(nullptr, "Bench");
  for (int i = 0; i < 10000; ++i) {
    if (i % 2 == 0) {
      go = GameObject::Create("o");
      go->AddComponent<Image>();
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(materiale);
      go->AddComponent<AudioSource>();
    }
    CreaTween(go, i, sink);
  }
  Engine::Frame(1.0 / 60);
  for (auto _ : state) Engine::Frame(1.0 / 60);
  benchmark::DoNotOptimize(sink);
  Engine::ResetForTests();
}
BENCHMARK(BM_FrameConTween)->Name("Tween/FrameCon10000")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
