// One rendered frame of a play-sized scene in a 720×1280 window (run under
// xvfb-run: Mesa's llvmpipe software renderer): 400 rungs of six kinds
// (boxes and cylinders, each rung its own material copy, as tweened rungs
// have), their poles, the two skinned hands, two particle systems, a trail
// and the full HUD, every one of them in view. The time includes the GPU work
// (glFinish). Counters: draw calls, instances, and the UI's share of the calls.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "platform/desktop/DesktopWindow.h"
#include "render/Camera.h"
#include "render/HandRig.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/RenderQueue.h"
#include "render/Renderable.h"
#include "render/Renderer.h"
#include "render/TrailRenderer.h"
#include "render/gl/Device.h"
#include "demo/UiDemo.h"
#include "render/ui/UiRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace vc {
namespace {

std::shared_ptr<Material> Toon(const Color& c) {
  auto m = Material::Create("Toon");
  m->SetMainColor(c);
  return m;
}

void BuildLadderScene() {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetClipPlanes(1, 3000);
  // Four ladders of 100 rungs side by side, all in view.
  camGo->GetTransform()->SetPosition({0, 500, -1350});
  camGo->GetTransform()->LookAt({0, 500, 0});

  auto box = MeshFactory::Box({40, 1.8f, 1.8f});
  auto cylinder = MeshFactory::Cylinder(0.95f, 40, 12);
  auto pole = MeshFactory::Cylinder(1.3f, 1000, 14);
  auto hot = Toon(Color(1, 0.36f, 0.12f));
  hot->SetFloat("Emission", 0.55f);
  auto electric = Toon(Color(0.22f, 0.24f, 0.33f));
  electric->SetFloat("Elettrizzato", 1);
  auto ghost = Toon(Color(0.8f, 0.9f, 1, 0.5f));
  ghost->SetBlend(BlendMode::Alpha);
  ghost->SetRenderQueue(kQueueTransparent);
  const std::shared_ptr<Material> kinds[] = {Toon(Color(0.98f, 0.74f, 0.27f)), Toon(Color(0.62f, 0.9f, 1)), hot,
                                             electric, Toon(Color(0.5f, 0.85f, 0.4f)), ghost};
  auto poleMat = Toon(Color(0.93f, 0.35f, 0.22f));
  for (int col = 0; col < 4; ++col) {
    const float x = (col - 1.5f) * 110;
    for (float side : {-20.0f, 20.0f}) {
      GameObject* p = GameObject::Create("Pole");
      p->GetTransform()->SetPosition({x + side, 500, 0});
      p->AddComponent<MeshRenderer>(pole, poleMat);
    }
    for (int i = 0; i < 100; ++i) {
      GameObject* r = GameObject::Create("Rung");
      const bool round = (i + col) % 2 == 0;
      r->GetTransform()->SetPosition({x, 10.0f * i, 0});
      if (round) r->GetTransform()->SetEulerAngles({0, 0, 90});
      auto* mr = r->AddComponent<MeshRenderer>(round ? cylinder : box, kinds[(i * 7 + col) % 6]);
      mr->GetMaterial();  // its own copy, as a tweened rung has
    }
  }
  auto skin = Toon(Color(1, 0.86f, 0.72f));
  for (float side : {-1.0f, 1.0f}) {
    GameObject* hand = HandRig::Create("Hand", nullptr, skin);
    hand->GetTransform()->SetPosition({side * 60, 480, -30});
    hand->GetTransform()->SetLocalScale({side * 8, 8, 8});
    HandRig::SetFingerCurl(hand, HandFinger::Index, 60);
  }
  for (int k = 0; k < 2; ++k) {
    auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    ps->GetTransform()->SetPosition({k ? 150.0f : -150.0f, 500, -20});
    ps->Main().startLifetime = {1, 2};
    ps->Main().startSpeed = {20, 60};
    ps->Main().startSize = {4, 9};
    ps->Shape().shape = ParticleShape::Sphere;
    ps->Shape().radius = 20;
    ps->Emission().rateOverTime = 200;
    ps->Simulate(2);
  }
  GameObject* orb = GameObject::Create("Orb");
  orb->GetTransform()->SetPosition({0, 520, -40});
  auto* trail = orb->AddComponent<TrailRenderer>();
  trail->SetTime(100);
  trail->SetWidthMultiplier(6);
  UiDemo::BuildOverlay(false);
}

void BM_RenderPlayFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  DesktopWindow window;
  DesktopWindow::Options o;
  o.vsync = false;
  if (!window.Open(o) || !Renderer::Initialize(&DesktopWindow::GetProcAddress)) {
    state.SkipWithError("no display or GL context (run under xvfb-run)");
    return;
  }
  Renderer::InstallRenderHook();
  Renderer::SetRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  BuildLadderScene();
  GameObject* orb = GameObject::Find("Orb");
  for (int i = 0; i < 60; ++i) {  // warm up: uploads, programs, a full trail
    orb->GetTransform()->SetPosition({std::sin(i * 0.2f) * 80, 520 + std::cos(i * 0.2f) * 40, -40});
    Engine::Frame(1.0 / 60.0);
  }
  for (auto _ : state) {
    Engine::Frame(1.0 / 60.0);
    gl::Device::Finish();
  }
  const FrameStats& s = Renderer::LastFrameStats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["ui_calls"] = UiRenderer::LastDrawCalls();
  state.counters["instances"] = s.instances;
  Engine::ResetForTests();
  Engine::SetRenderHook(nullptr);
  Renderer::SetRenderScale(1);
  Renderer::Shutdown();
  window.Close();
}
BENCHMARK(BM_RenderPlayFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The renderer's own CPU share of that frame, without GL: walking the
// drawables, filling the draw list (skinning palettes, particle instances)
// and sorting it into batches.
void BM_RenderQueueBuild(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  BuildLadderScene();
  Engine::Frame(1.0 / 60.0);
  Camera* cam = Camera::Main();
  CameraView view;
  view.position = cam->GetTransform()->Position();
  view.forward = cam->GetTransform()->Forward();
  RenderQueue queue;
  for (auto _ : state) {
    queue.Clear();
    for (Renderable* r : Renderable::All()) r->Collect(queue.Items(), view);
    queue.Build();
    benchmark::DoNotOptimize(queue.Batches().data());
  }
  state.counters["batches"] = static_cast<double>(queue.Batches().size());
  Engine::ResetForTests();
}
BENCHMARK(BM_RenderQueueBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
