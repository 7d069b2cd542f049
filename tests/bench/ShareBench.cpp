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
#include <ctime>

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

// The main thread's CPU time for the recorder's two steps of a frame (the capture at the frame's
// end, the reads and copies at the next frame's start), capturing at the clip's 20 frames a second
// (one frame in three at 60) or, with the argument 60, every frame; wall_us is the wall time of the
// same steps (on a loaded machine it includes waiting for a core).
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_ShareRecordingPerFrame(benchmark::State& state) {
  Window w;
  if (!w.Open()) {
    state.SkipWithError("no display or GL context (run under xvfb-run)");
    return;
  }
  // Each step runs between a pass of ours on each side of it.
  double cpu = 0, wall = 0, cpu0 = 0, wall0 = 0;
  auto begin = [&] { cpu0 = ThreadSeconds(), wall0 = WallSeconds(); };
  auto end = [&] { cpu += ThreadSeconds() - cpu0, wall += WallSeconds() - wall0; };
  Renderer::FrameEndPasses().AddPersistent(begin);
  auto beginId = Engine::FrameBeginHooks().AddPersistent(begin);
  ClipRecorder rec(ClipRecorder::Settings{180, static_cast<float>(state.range(0)), 3});
  rec.Start();
  Renderer::FrameEndPasses().AddPersistent(end);
  auto endId = Engine::FrameBeginHooks().AddPersistent(end);
  for (int i = 0; i < 60; ++i) {  // warm up: targets, buffers, a full ring
    Engine::Frame(1.0 / 60.0);
    w.window.SwapBuffers();
  }
  double wallTotal = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    cpu = wall = 0;
    Engine::Frame(1.0 / 60.0);
    w.window.SwapBuffers();
    state.SetIterationTime(cpu);
    wallTotal += wall;
    ++frames;
  }
  state.counters["wall_us"] = frames ? 1e6 * wallTotal / frames : 0;
  state.counters["frames_kept"] = static_cast<double>(rec.Stop().size());
  Renderer::FrameEndPasses().Clear();
  Engine::FrameBeginHooks().Remove(beginId);
  Engine::FrameBeginHooks().Remove(endId);
}
BENCHMARK(BM_ShareRecordingPerFrame)->Arg(20)->Arg(60)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_ShareFrameWithRecording)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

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
