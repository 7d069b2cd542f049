// The whole play frame as a phone pays it, in a 720×1280 window (run under
// xvfb-run: Mesa's llvmpipe, software GL): the game's frame at 1/60 s with the
// bot climbing, then the renderer's, GPU work included (glFinish). Story
// level 13 (its ladder, its environment, the HUD) and an Arcade run from seed
// 3; the bot plays 2 s before timing starts (first uploads, shader compiles,
// the start card gone). Counters: draw calls and instances of the last frame.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "ladder/Livello.h"
#include "platform/desktop/DesktopWindow.h"
#include "render/Renderer.h"
#include "render/gl/Device.h"
#include "scenes/ScenaGioco.h"
#include "scenes/Scenes.h"
#include "tools/bot/BotScalatore.h"

#include <benchmark/benchmark.h>

namespace vc {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// range(0): the story level, 0 for Arcade.
void BM_PlayFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  DesktopWindow window;
  DesktopWindow::Options o;
  o.vsync = false;
  if (!window.Open(o) || !Renderer::Initialize(&DesktopWindow::GetProcAddress)) {
    state.SkipWithError("no display or GL context (run under xvfb-run)");
    return;
  }
  const int livello = static_cast<int>(state.range(0));
  Random::Seed(livello > 0 ? 0 : 3);
  RegisterAllScenes();
  ScenaGioco::SetModalita(livello > 0 ? Modalita::Story : Modalita::Arcade);
  if (livello > 0) ScenaGioco::SetLivello(CaricaLivelloDaRisorse("Livelli/Livello_" + std::to_string(livello)));
  SceneManager::Load(ScenaGioco::nome);
  Renderer::InstallRenderHook();
  BotScalatore bot;
  for (int i = 0; i < 120; ++i) {
    bot.Passo(kDt);
    Engine::Frame(kDt);
  }
  gl::Device::Finish();
  for (auto _ : state) {
    bot.Passo(kDt);
    Engine::Frame(kDt);
    gl::Device::Finish();
  }
  if (bot.Finito()) state.SkipWithError("the climb ended while timing: fewer iterations");
  const FrameStats& s = Renderer::LastFrameStats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  Engine::ResetForTests();
  ScenaGioco::SetModalita(Modalita::Story);
  ScenaGioco::SetLivello(nullptr);
  Renderer::Shutdown();
  window.Close();
}
BENCHMARK(BM_PlayFrame)->Arg(13)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vc
