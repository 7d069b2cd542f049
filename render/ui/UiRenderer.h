// UiRenderer: draws every active canvas after the 3D scene, at full screen
// resolution, as one renderer overlay pass. Each frame it settles the canvas
// layouts, builds one UiMesh from all canvases in draw order, streams it in
// one upload and issues one draw per batch — a HUD of shapes and text is one
// draw call. Without a GL context (headless runs) only the mesh is built on
// request, never drawn.
#pragma once

#include "render/ui/UiMesh.h"

namespace vc {

class UiRenderer {
 public:
  // Adds the UI pass to Renderer::OverlayPasses() (once; canvases call it).
  static void Install();
  // Builds the frame's UI mesh (layouts settled first).
  static void BuildMesh(UiMesh& mesh);
  // Draws the UI now into the bound framebuffer.
  static void Draw();

  static int LastDrawCalls();
  static int LastQuadCount();
};

}  // namespace vc
