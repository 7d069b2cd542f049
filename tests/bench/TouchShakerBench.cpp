// Per-update cost of a touch receiver following two moving fingers with a
// live gesture (every event wired, rays against its own collider among a
// ladder's worth of others), and of a shaker walking N volumes and 8
// running one-shots.
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Shaker.h"
#include "framework/Touchable.h"
#include "framework/VolumeShaker.h"
#include "render/Camera.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace vc {
namespace {

// Moves both virtual touches and then calls Update directly, so the loop times the receiver alone
// and none of the engine's frame work.
void BM_TouchableDueDita(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  GameObject* occhio = GameObject::Create("Camera");
  occhio->SetTag("MainCamera");
  occhio->AddComponent<Camera>();
  for (int i = 0; i < 500; ++i) {  // rungs the ray's slab search walks past
    GameObject* p = GameObject::Create("Piolo");
    p->GetTransform()->SetPosition({0, 10.0f * static_cast<float>(i), 50});
    p->AddComponent<BoxCollider>(Vector3(50, 2, 4));
  }
  GameObject* area = GameObject::Create("Area");
  area->GetTransform()->SetPosition({0, 0, 10});
  area->AddComponent<BoxCollider>(Vector3(100, 100, 1));
  auto* t = area->AddComponent<Touchable>();
  // All eight handlers bump this local through a reference, so none of them may fire after the
  // function returns.
  int contatore = 0;
  auto& e = t->eventiTocco;
  for (auto* lista : {&e.onKeep, &e.onDrag, &e.onEnter, &e.onExit}) lista->AddPersistent([&](Tocco&) { ++contatore; });
  auto& g = t->eventiGestures;
  for (auto* lista : {&g.onGestureKeep, &g.onPinchChanged, &g.onPanChanged, &g.onRotateChanged})
    lista->AddPersistent([&](Gesture&) { ++contatore; });
  auto a = t->CreaToccoVirtuale({300, 600, 0});
  auto b = t->CreaToccoVirtuale({400, 700, 0});
  // One whole frame runs before timing, so first-frame work stays out of the figures.
  Engine::Frame(1.0 / 60);
  float k = 0;
  for (auto _ : state) {
    k += 1.0f;
    // The x runs 301 to 349 and drops back to 300 at k = 50, while the other finger's y wraps
    // every 30 updates. The periods differ, so the pair repeats only after 150 updates, and the
    // fingers' distance and angle keep changing.
    a->SetPosizioneVirtuale({300 + std::fmod(k, 50.0f), 600, 0});
    b->SetPosizioneVirtuale({400, 700 + std::fmod(k, 30.0f), 0});
    t->Update();
  }
  benchmark::DoNotOptimize(contatore);
  Engine::ResetForTests();
}
BENCHMARK(BM_TouchableDueDita);

void BM_ShakerVolumiEOneShot(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  auto* s = GameObject::Create("Rig")->AddComponent<Shaker>();
  s->usaVolumi = s->usaCostante = true;
  s->intensitaCostante = 0.1f;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* v = GameObject::Create("Volume");
    // The rig stays where it was created. With 64 volumes, 34 stand at heights 0 to 9, 3 at 10 and
    // 27 higher, so a raggio of 10 gives a mix of near and far; with 4, the heights are just 0 to
    // 3.
    v->GetTransform()->SetPosition({0, static_cast<float>(i % 20), 0});
    v->AddComponent<VolumeShaker>()->raggio = 10;
  }
  s->CercaVolumi();
  Engine::Frame(1.0 / 60);
  for (auto _ : state) {
    // Adds at most one per update, so the first few iterations fill the list to eight. The huge
    // duration then keeps them running for the rest of the benchmark.
    if (s->listaOneShot.size() < 8) s->OneShot(0.1f, 1e6f);
    s->LateUpdate();
  }
  benchmark::DoNotOptimize(s->intensita);
  Engine::ResetForTests();
}
BENCHMARK(BM_ShakerVolumiEOneShot)->Arg(4)->Arg(64);

}  // namespace
}  // namespace vc
