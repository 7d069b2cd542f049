// The run's clip: what recording costs the main thread per frame on a 720 × 1280 window (the
// asynchronous read-back: a shrink blit, a read into a pixel buffer, and copying a finished one
// out), and the encoding of a whole clip (3 s at 20 frames a second, 180 × 320) as the worker
// thread does it. The scene is the play scene with level 1.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/desktop/DesktopWindow.h"
#include "render/ClipRecorder.h"
#include "render/GifWriter.h"
#include "render/Renderer.h"
#include "render/gl/Device.h"
#include "scenes/ScenaGioco.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace vc {
namespace {

struct Window {
  DesktopWindow window;
  bool Open() {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    DesktopWindow::Options o;
    o.width = 720;
    o.height = 1280;
    o.vsync = false;
    if (!window.Open(o) || !Renderer::Initialize(&DesktopWindow::GetProcAddress)) return false;
    Renderer::InstallRenderHook();
    RegisterAllScenes();
    SceneManager::Load(ScenaGioco::nome);
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60.0);
    return true;
  }
  ~Window() {
    Engine::ResetForTests();
    Engine::SetRenderHook(nullptr);
    Renderer::Shutdown();
    window.Close();
  }
};

// Main-thread time of the recorder's per-frame step, capturing at the clip's 20 frames a second
// (one frame in three at 60) or, with the argument 60, every frame.
void BM_ShareRecordingPerFrame(benchmark::State& state) {
  Window w;
  if (!w.Open()) {
    state.SkipWithError("no display or GL context (run under xvfb-run)");
    return;
  }
  // The recorder's step runs in the renderer's frame-end passes: timed by a pass on each side.
  std::chrono::steady_clock::time_point start;
  double step = 0;
  Renderer::FrameEndPasses().AddPersistent([&] { start = std::chrono::steady_clock::now(); });
  ClipRecorder rec(ClipRecorder::Settings{180, static_cast<float>(state.range(0)), 3});
  rec.Start();
  Renderer::FrameEndPasses().AddPersistent(
      [&] { step = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); });
  for (auto _ : state) {
    Engine::Frame(1.0 / 60.0);
    w.window.SwapBuffers();
    state.SetIterationTime(step);
  }
  state.counters["frames_kept"] = static_cast<double>(rec.Stop().size());
  Renderer::FrameEndPasses().Clear();
}
BENCHMARK(BM_ShareRecordingPerFrame)->Arg(20)->Arg(60)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole frame of the play scene with and without the recording, GPU work included
// (the argument: 0 without, 1 with).
void BM_ShareFrameWithRecording(benchmark::State& state) {
  Window w;
  if (!w.Open()) {
    state.SkipWithError("no display or GL context (run under xvfb-run)");
    return;
  }
  ClipRecorder rec;
  if (state.range(0)) rec.Start();
  for (auto _ : state) {
    Engine::Frame(1.0 / 60.0);
    w.window.SwapBuffers();
    gl::Device::Finish();
  }
  rec.Stop();
}
BENCHMARK(BM_ShareFrameWithRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Encoding a recorded clip of the play scene (60 frames of 180 × 320) into its GIF.
void BM_ShareEncodeClip(benchmark::State& state) {
  std::vector<ClipRecorder::Frame> frames;
  int width = 0, height = 0, delay = 0;
  {
    Window w;
    if (!w.Open()) {
      state.SkipWithError("no display or GL context (run under xvfb-run)");
      return;
    }
    ClipRecorder rec;
    rec.Start();
    for (int i = 0; i < 200; ++i) {
      Engine::Frame(1.0 / 60.0);
      w.window.SwapBuffers();
    }
    frames = rec.Stop();
    width = rec.Width(), height = rec.Height(), delay = rec.DelayCentiseconds();
  }
  size_t bytes = 0;
  for (auto _ : state) {
    std::string gif = GifWriter::Encode(width, height, frames, delay, 65);
    bytes = gif.size();
    benchmark::DoNotOptimize(gif.data());
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["gif_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ShareEncodeClip)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vc
