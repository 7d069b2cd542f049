/*
 * Keeps the canvas, the input mapping and the engine's screen values in agreement with the page's
 * layout. CreateContext must come first: it stores the selector, makes the context current and
 * takes the first measurement. UpdateSize then measures again on every call and passes the values
 * on only when something differs from the stored ones.
 */
#include "platform/web/WebCanvas.h"

#include "engine/Log.h"
#include "platform/web/WebInput.h"
#include "render/Screen.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace vc {

namespace {
const char* g_selector = "#canvas";
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE g_context = 0;
int g_width = 0, g_height = 0;
double g_cssW = 0, g_cssH = 0;
std::string g_renderer;
float g_insets[4] = {0, 0, 0, 0};  // CSS px: top, right, bottom, left

// The page's safe-area insets (notches, rounded corners, the home bar), read
// from a hidden element padded with env(safe-area-inset-*).
EM_JS(void, vc_web_safe_area, (float* out), {
  var probe = document.getElementById('vc-safe-area');
  if (!probe) {
    // Built on the first call and found by its id afterwards. It stays hidden and ignores the
    // pointer, so it does not take touches from the canvas.
    probe = document.createElement('div');
    probe.id = 'vc-safe-area';
    probe.style.cssText = 'position:fixed;inset:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  var cs = getComputedStyle(probe);
  HEAPF32[(out >> 2) + 0] = parseFloat(cs.paddingTop) || 0;
  HEAPF32[(out >> 2) + 1] = parseFloat(cs.paddingRight) || 0;
  HEAPF32[(out >> 2) + 2] = parseFloat(cs.paddingBottom) || 0;
  HEAPF32[(out >> 2) + 3] = parseFloat(cs.paddingLeft) || 0;
});

EM_BOOL OnContextLost(int, const void*, void*) {
  Debug::LogError("WebGL: the context was lost");
  return EM_TRUE;
}
}  // namespace

bool WebCanvas::CreateContext(const char* selector) {
  // Only the pointer is kept, and UpdateSize goes on using it, so the string must live as long as
  // the canvas is in use. A literal does.
  g_selector = selector;
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.stencil = EM_TRUE;
  attrs.antialias = EM_TRUE;
  attrs.premultipliedAlpha = EM_TRUE;
  attrs.preserveDrawingBuffer = EM_FALSE;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  g_context = emscripten_webgl_create_context(selector, &attrs);
  // Emscripten reports a failure as zero or a negative code, not only as zero.
  if (g_context <= 0) {
    Debug::LogError("WebGL: this browser gives no WebGL2 context");
    return false;
  }
  emscripten_webgl_make_context_current(g_context);
  emscripten_set_webglcontextlost_callback(selector, nullptr, EM_TRUE, OnContextLost);
  if (const GLubyte* r = glGetString(GL_RENDERER)) g_renderer = reinterpret_cast<const char*>(r);
  UpdateSize();
  return true;
}

void* WebCanvas::GetProcAddress(const char* name) { return emscripten_webgl_get_proc_address(name); }

bool WebCanvas::UpdateSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(g_selector, &cssW, &cssH);
  // A 390 × 844 page at ratio 3 is clamped to 2 and gets a 780 × 1688 backing store. The lower
  // limit of 1 keeps a zoomed-out page from dropping below one pixel per CSS pixel.
  double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
  int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
  int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
  float insets[4];
  vc_web_safe_area(insets);
  // The CSS size is compared as well as the pixels: 800 × 600 at ratio 1 and 400 × 300 at ratio 2
  // both give 800 × 600 pixels, yet pointer positions scale differently. Leaving early also
  // matters because setting a canvas's size clears it.
  if (w == g_width && h == g_height && cssW == g_cssW && cssH == g_cssH &&
      std::equal(insets, insets + 4, g_insets))
    return false;
  g_width = w;
  g_height = h;
  g_cssW = cssW;
  g_cssH = cssH;
  std::copy(insets, insets + 4, g_insets);
  emscripten_set_canvas_element_size(g_selector, w, h);
  WebInput::SetCanvasMetrics(w, h, cssW, cssH);
  Screen::SetSize(w, h);
  Screen::SetDpi(static_cast<float>(96.0 * ratio));  // a CSS pixel is 1/96 inch
  const float sx = cssW > 0 ? static_cast<float>(w / cssW) : 1, sy = cssH > 0 ? static_cast<float>(h / cssH) : 1;
  // The rectangle is left, bottom, width, height, measured from the bottom edge. With 780 × 1688
  // pixels at scale 2 and insets of 47 at the top and 34 at the bottom, it is 0, 68, 780, 1526.
  Screen::SetSafeArea(ScreenRect{insets[3] * sx, insets[2] * sy, w - (insets[1] + insets[3]) * sx,
                                 h - (insets[0] + insets[2]) * sy});
  return true;
}

int WebCanvas::Width() { return g_width; }
int WebCanvas::Height() { return g_height; }
const std::string& WebCanvas::GlRendererName() { return g_renderer; }

}  // namespace vc
