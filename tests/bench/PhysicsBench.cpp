// Cost of the physics queries on a ladder-like column of rung colliders (two
// columns 25 apart, one rung per column every 10 units): the hand's probe (a
// small sphere overlap at a rung), a touch ray across the ladder, a moving
// hand followed by a probe, and one fixed step of trigger contacts. Each is
// run with 5,000 and 50,000 colliders: with the Y bucket grid the work per
// query does not grow with the ladder's height. The second argument picks the
// heights visited: 0 climbs rung after rung (as the hands do), 1 jumps to
// scattered heights, which adds the cache misses of a bigger working set.
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/SphereCollider.h"

#include <benchmark/benchmark.h>

namespace vc {
namespace {

// Builds n rungs; returns the number of rung slots (n / 2).
int BuildLadder(int64_t n) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  GameObject* ladder = GameObject::Create("ladder");
  for (int64_t i = 0; i < n; ++i) {
    GameObject* rung = GameObject::Create("rung", ladder->GetTransform());
    rung->GetTransform()->SetLocalPosition({(i % 2) ? 12.5f : -12.5f, 10.0f * static_cast<float>(i / 2), 0});
    rung->AddComponent<BoxCollider>(Vector3(8, 1, 1));
  }
  Collider* warm[1];
  Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, warm, 1);  // settle every collider once
  return static_cast<int>(n / 2);
}

// The k-th slot visited: in order, or scattered but repeatable.
int Slot(const benchmark::State& state, int64_t k, int slots) {
  return static_cast<int>((state.range(1) ? k * 7919 : k) % slots);
}

void BM_OverlapSphere(benchmark::State& state) {
  const int slots = BuildLadder(state.range(0));
  Collider* buffer[1];
  int64_t k = 0, found = 0;
  for (auto _ : state) {
    Vector3 probe(12.5f, 10.0f * static_cast<float>(Slot(state, k++, slots)), 0);
    found += Physics::OverlapSphereNonAlloc(probe, 1.0f, buffer, 1);
  }
  if (found != state.iterations()) state.SkipWithError("the probe missed a rung");
  Engine::ResetForTests();
}
BENCHMARK(BM_OverlapSphere)->Name("Physics/OverlapSphere")->ArgsProduct({{5000, 50000}, {0, 1}})->ArgNames({"colliders", "scattered"});

void BM_RaycastAcross(benchmark::State& state) {
  const int slots = BuildLadder(state.range(0));
  RaycastHit hit;
  int64_t k = 0, found = 0;
  for (auto _ : state) {
    // A camera ray towards the ladder, slightly tilted, as a touch casts it.
    Vector3 origin(-12.5f, 10.0f * static_cast<float>(Slot(state, k++, slots)) - 3.0f, -60.0f);
    found += Physics::Raycast(origin, Vector3(0, 0.05f, 1), 100.0f, hit);
  }
  if (found != state.iterations()) state.SkipWithError("the ray missed");
  Engine::ResetForTests();
}
BENCHMARK(BM_RaycastAcross)->Name("Physics/Raycast")->ArgsProduct({{5000, 50000}, {0, 1}})->ArgNames({"colliders", "scattered"});

void BM_MoveHandThenProbe(benchmark::State& state) {
  const int slots = BuildLadder(state.range(0));
  auto* hand = GameObject::Create("hand")->AddComponent<SphereCollider>(0.5f);
  hand->SetIsTrigger(true);
  Transform* t = hand->GetTransform();
  Collider* buffer[2];
  int64_t k = 0;
  for (auto _ : state) {
    t->SetPosition({12.5f, 10.0f * static_cast<float>(Slot(state, k++, slots)) + 0.2f, 0});
    benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc(t->Position(), 1.0f, buffer, 2));
  }
  Engine::ResetForTests();
}
BENCHMARK(BM_MoveHandThenProbe)->Name("Physics/MoveHandThenProbe")->ArgsProduct({{5000, 50000}, {0, 1}})->ArgNames({"colliders", "scattered"});

void BM_TriggerStep(benchmark::State& state) {
  BuildLadder(state.range(0));
  // Two hand triggers gripping rungs: each step finds their contacts.
  for (float x : {-12.5f, 12.5f}) {
    auto* hand = GameObject::Create("hand")->AddComponent<SphereCollider>(1.0f);
    hand->SetIsTrigger(true);
    hand->GetTransform()->SetPosition({x, 500, 0});
  }
  for (auto _ : state) Physics::UpdateTriggers();
  Engine::ResetForTests();
}
BENCHMARK(BM_TriggerStep)->Name("Physics/TriggerStep")->Arg(5000)->Arg(50000)->ArgName("colliders");

}  // namespace
}  // namespace vc
