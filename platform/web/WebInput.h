// WebInput: the browser's touches, mouse and keys, taken from Emscripten's
// html5 callbacks (not from GLFW's, which turn each touch into a second,
// stale mouse press) and fed to the engine's Input. The browser reports CSS
// pixels from the canvas's top-left; Input wants canvas pixels from the
// bottom-left, so every position is scaled by canvas size / CSS size and
// flipped. Touch callbacks return true so the page neither scrolls, zooms,
// nor synthesises mouse events from touches. The left mouse button also acts
// as one touch, so the game plays with a mouse in a desktop browser.
#pragma once

#include "engine/Math.h"

namespace vc {

class WebInput {
 public:
  static constexpr int kMouseFingerId = 1000;  // the touch a held left button makes

  // Registers the callbacks on the canvas (selector such as "#canvas") and window.
  static void Install(const char* canvasSelector);
  // Canvas backing size in pixels and its CSS size (WebCanvas calls this on every resize).
  static void SetCanvasMetrics(int pixelWidth, int pixelHeight, double cssWidth, double cssHeight);
  // CSS pixels from the canvas's top-left → Input pixels (bottom-left origin).
  static Vector2 CssToPixel(double cssX, double cssY);
  // When on, each touch and click that reaches Input's state is printed to the console.
  static void SetTrace(bool on);
  // Called by the main loop after each frame: prints what Input saw (tracing only).
  static void TraceFrame();
};

}  // namespace vc
