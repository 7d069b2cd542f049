/*
 * Turns browser events into calls on Input, with positions converted from CSS pixels to canvas
 * pixels. The left mouse button is also played as a finger, so code that handles touches works
 * with a mouse too. The conversion relies on the sizes last given to SetCanvasMetrics, which
 * therefore has to run before the first event matters. Losing focus releases whatever is still
 * held.
 */
#include "platform/web/WebInput.h"

#include "engine/Input.h"
#include "engine/KeyCode.h"

#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace vc {

namespace {
int g_pixelW = 1, g_pixelH = 1;
double g_cssW = 1, g_cssH = 1;
bool g_trace = false;
// True while the mouse finger is down. It pairs each simulated touch-down with one touch-up or
// cancel.
bool g_leftDown = false;

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not change in this event; feeding those would repeat
    // their down or report an up for a finger still on the glass.
    if (!t.isChanged) continue;
    Vector2 p = WebInput::CssToPixel(t.targetX, t.targetY);
    int id = static_cast<int>(t.identifier);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: Input::FeedTouchDown(id, p); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: Input::FeedTouchMove(id, p); break;
      case EMSCRIPTEN_EVENT_TOUCHEND: Input::FeedTouchUp(id, p); break;
      default: Input::FeedTouchCancel(id); break;
    }
  }
  // Consuming the event stops the browser from scrolling or zooming, and from sending its own
  // mouse events for the touch, which would arrive as a second finger.
  return EM_TRUE;
}

// html5 buttons: 0 left, 1 middle, 2 right; Input: 0 left, 1 right, 2 middle.
int MapButton(unsigned short b) { return b == 1 ? 2 : b == 2 ? 1 : 0; }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  // Mouse-up is also taken on the document so a release outside the canvas
  // is not lost; the canvas fills the page, so client and canvas coordinates agree.
  Vector2 p = WebInput::CssToPixel(e->clientX, e->clientY);
  Input::SetMousePresent(true);
  // The position is updated before any button change, so a press is seen where it happened.
  Input::FeedMouseMove(p);
  int button = MapButton(e->button);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    Input::FeedMouseButton(button, true);
    if (button == 0 && !g_leftDown) {
      g_leftDown = true;
      Input::FeedTouchDown(WebInput::kMouseFingerId, p);
    }
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    Input::FeedMouseButton(button, false);
    // The release is heard on the whole document, so it may belong to a press that never began on
    // the canvas. The flag drops the touch-up in that case.
    if (button == 0 && g_leftDown) {
      g_leftDown = false;
      Input::FeedTouchUp(WebInput::kMouseFingerId, p);
    }
  } else if (g_leftDown) {
    // Only moves get here, and they count as a drag just while the left button is held.
    Input::FeedTouchMove(WebInput::kMouseFingerId, p);
  }
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// Maps the physical key, not the letter it types, so a layout change does not move the controls.
// Letters and digits are found by offset, which requires KeyCode to keep A to Z, Alpha0 to Alpha9
// and F1 to F12 in unbroken runs: "Digit7" is Alpha0 + 7.
KeyCode MapKey(const char* code) {
  std::string_view c = code;
  if (c.size() == 4 && c.substr(0, 3) == "Key") return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c[3] - 'A'));
  if (c.size() == 6 && c.substr(0, 5) == "Digit")
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c[5] - '0'));
  // "F10" is read digit by digit as 1, then 10, and gives F1 + 9. "F13" is out of range and gives
  // None.
  if (c.size() >= 2 && c[0] == 'F' && c[1] >= '1' && c[1] <= '9') {
    int n = 0;
    for (char ch : c.substr(1)) {
      if (ch < '0' || ch > '9') return KeyCode::None;
      n = n * 10 + (ch - '0');
    }
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    return KeyCode::None;
  }
  struct Named { const char* code; KeyCode key; };
  static const Named named[] = {
      {"ArrowUp", KeyCode::UpArrow},     {"ArrowDown", KeyCode::DownArrow}, {"ArrowLeft", KeyCode::LeftArrow},
      {"ArrowRight", KeyCode::RightArrow}, {"Space", KeyCode::Space},      {"Enter", KeyCode::Enter},
      {"NumpadEnter", KeyCode::Enter},   {"Escape", KeyCode::Escape},     {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},             {"ShiftLeft", KeyCode::Shift},   {"ShiftRight", KeyCode::Shift},
      {"ControlLeft", KeyCode::Control}, {"ControlRight", KeyCode::Control},
  };
  for (const Named& n : named)
    if (c == n.code) return n.key;
  return KeyCode::None;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  KeyCode key = MapKey(e->code);
  if (key == KeyCode::None) return EM_FALSE;
  // Auto-repeat is swallowed, because Input already has the key down.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
  Input::FeedKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
  // Let the browser keep its own shortcuts (reload, developer tools).
  return key == KeyCode::Tab || key == KeyCode::Space || (key >= KeyCode::UpArrow && key <= KeyCode::RightArrow);
}

// Each held key and button gets a release here, or it would stay down after the player comes back.
// The mouse finger is cancelled rather than lifted, so the interruption is not reported as an
// ordinary end of the touch.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  // Keys and buttons held while the page lost focus never report their release.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    if (Input::GetKey(static_cast<KeyCode>(k))) Input::FeedKey(static_cast<KeyCode>(k), false);
  for (int b = 0; b < Input::kMouseButtons; ++b)
    if (Input::GetMouseButton(b)) Input::FeedMouseButton(b, false);
  if (g_leftDown) {
    g_leftDown = false;
    Input::FeedTouchCancel(WebInput::kMouseFingerId);
  }
  return EM_FALSE;
}
}  // namespace

// Keys are taken on the window, so the canvas does not need the focus. Touches and presses count
// only when they start on the canvas.
void WebInput::Install(const char* canvas) {
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(canvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnBlur);
}

void WebInput::SetCanvasMetrics(int pixelWidth, int pixelHeight, double cssWidth, double cssHeight) {
  // Sizes of zero or less become 1, which keeps CssToPixel from dividing by zero while the canvas
  // has no layout.
  g_pixelW = pixelWidth > 0 ? pixelWidth : 1;
  g_pixelH = pixelHeight > 0 ? pixelHeight : 1;
  g_cssW = cssWidth > 0 ? cssWidth : 1;
  g_cssH = cssHeight > 0 ? cssHeight : 1;
}

// Input counts y from the bottom and the page from the top, so y is flipped before scaling. On a
// 400 × 800 page with 800 × 1600 pixels, the point (100, 200) becomes (200, 1200).
Vector2 WebInput::CssToPixel(double cssX, double cssY) {
  double x = cssX * g_pixelW / g_cssW;
  double y = (g_cssH - cssY) * g_pixelH / g_cssH;
  return Vector2(static_cast<float>(x), static_cast<float>(y));
}

void WebInput::SetTrace(bool on) { g_trace = on; }

// Prints what Input holds rather than the raw events, so it shows which touches really arrived.
// Touches in other phases are skipped, which keeps a resting finger from filling the console.
void WebInput::TraceFrame() {
  if (!g_trace) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    const char* phase = t.phase == TouchPhase::Began ? "began" : t.phase == TouchPhase::Ended ? "ended"
                        : t.phase == TouchPhase::Canceled ? "canceled" : nullptr;
    if (!phase) continue;
    std::printf("INPUT: touch %s finger=%d x=%.1f y=%.1f screen=%dx%d\n", phase, t.fingerId, t.position.x,
                t.position.y, Input::ScreenWidth(), Input::ScreenHeight());
  }
}

}  // namespace vc
