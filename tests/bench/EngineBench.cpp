// Cost of the frame loop itself: one frame with N objects whose component has
// an empty Update, and with N objects whose components have no per-frame hook
// (which should cost nothing per frame).
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

namespace vc {
namespace {

class EmptyUpdate : public Component {
 public:
  void Update() override { benchmark::DoNotOptimize(this); }
};
class NoHooks : public Component {};

template <typename C>
void BM_Frame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  GameObject* root = GameObject::Create("root");
  for (int64_t i = 0; i < state.range(0); ++i)
    GameObject::Create("o", root->GetTransform())->AddComponent<C>();
  Engine::Frame(1.0 / 60);  // Start calls
  for (auto _ : state) Engine::Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Engine::ResetForTests();
}
BENCHMARK(BM_Frame<EmptyUpdate>)->Name("Engine/FrameWithEmptyUpdates")->Arg(5000)->Arg(50000);
BENCHMARK(BM_Frame<NoHooks>)->Name("Engine/FrameWithoutPerFrameHooks")->Arg(5000)->Arg(50000);

void BM_RoutineWaits(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  class Waiter : public Component {
   public:
    Routine Loop() {
      for (;;) co_await WaitSeconds{0.5f};
    }
  };
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Loop());
  }
  for (auto _ : state) Engine::Frame(1.0 / 60);
  Engine::ResetForTests();
}
BENCHMARK(BM_RoutineWaits)->Name("Engine/FrameWithWaitingRoutines")->Arg(1000);

}  // namespace
}  // namespace vc
