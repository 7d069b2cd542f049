// WebCanvas: the page's full-screen canvas and its WebGL2 context. The
// canvas's backing store follows its CSS size × the device pixel ratio
// (capped, so a 3× phone does not shade nine pixels per CSS pixel), checked
// every frame since phones resize the viewport when their bars slide.
#pragma once

#include <string>

namespace vc {

class WebCanvas {
 public:
  static constexpr double kMaxPixelRatio = 2.0;

  // Creates the WebGL2 context on `selector` and makes it current. False
  // (logged) when the browser offers no WebGL2.
  static bool CreateContext(const char* selector);
  // The address of a GL function of the current context (the renderer's loader).
  static void* GetProcAddress(const char* name);
  // Matches the backing store to the CSS size; true when the size changed.
  static bool UpdateSize();
  static int Width();   // pixels
  static int Height();  // pixels
  static const std::string& GlRendererName();  // GL_RENDERER of the context, for the log
};

}  // namespace vc
