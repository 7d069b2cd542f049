// Renderer: draws the scene each frame. For every active camera, in depth
// order, it clears (solid colour or depth; the sky gradient is drawn after
// the opaque geometry, behind it, so only uncovered pixels shade it), gathers the active
// drawables from the flat registry (layer mask, frustum culling), turns them
// into instanced batches (RenderQueue), streams all instance data in one
// upload and draws. The 3D view is drawn into an off-screen target at the
// render scale and upscaled; overlay passes (the UI) then draw at full
// resolution. The per-frame path reuses its buffers: nothing is allocated once
// the scene is steady.
//
// Without Initialize (headless runs) RenderFrame does nothing.
#pragma once

#include "engine/EventList.h"
#include "render/gl/GlApi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

struct FrameStats {
  int drawCalls = 0;
  int batches = 0;
  int instances = 0;
  int culled = 0;   // drawables skipped by the frustum test
  int cameras = 0;
};

class Renderer {
 public:
  // Takes the current GL context (the platform made it current). False when
  // it is not usable (logged).
  static bool Initialize(gl::ProcLoader loader);
  static void Shutdown();
  static bool IsInitialized();
  // Sets Engine's render hook to RenderFrame.
  static void InstallRenderHook();

  static void RenderFrame();
  static const FrameStats& LastFrameStats();
  static int DrawCalls() { return LastFrameStats().drawCalls; }

  // The 3D view's resolution relative to the screen, 0.25..1.
  static float RenderScale();
  static void SetRenderScale(float scale);

  // Passes drawn after the 3D view, on the full-resolution screen.
  static EventList<>& OverlayPasses();
  // Run once the frame is complete on the screen (after the overlays): read-back of recorded clips.
  static EventList<>& FrameEndPasses();

  // The frame just drawn (before the platform presents it), RGBA, top row
  // first. False without a context.
  static bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
};

}  // namespace vc
