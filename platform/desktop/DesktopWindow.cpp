/*
 * Opens a GLFW window with the first GL context that can be made and turns GLFW's callbacks into
 * engine input, screen size and pause notices. Open starts GLFW, tries the context kinds in order,
 * then installs the callbacks; these run while PollEvents is pumping, so a loop that polls before
 * Engine::Frame gives the frame fresh input. Each window owns its context, while the started state
 * of GLFW is shared by the whole process. GL work, the renderer's shutdown included, has to happen
 * between Open and Close.
 */
#include "platform/desktop/DesktopWindow.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/desktop/DesktopKeys.h"
#include "render/Screen.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdlib>
#include <cstring>

namespace vc {

namespace {

// The values index kApiNames, so the two must keep the same order.
enum Api { kEsEgl = 0, kEsNative = 1, kCore = 2 };
const char* const kApiNames[] = {"EGL", "native", "core"};

// GLFW starts once and stays up for the process: terminating it unloads the
// GL driver, whose per-process allocations then look like leaks to the leak
// checker, and a test run opens and closes many windows.
bool g_glfwStarted = false;

void OnError(int code, const char* text) {
  Debug::LogWarning("GLFW: " + std::string(text ? text : "") + " (" + std::to_string(code) + ")");
}

// The error callback is set before glfwInit, which GLFW allows, so a failed start is logged with
// its reason. The flag is set only on success, so a later Open tries again.
bool StartGlfw() {
  if (!g_glfwStarted) {
    glfwSetErrorCallback(OnError);
    if (!glfwInit()) return false;
    g_glfwStarted = true;
  }
  return true;
}

// Window coordinates (top-left origin, screen units) to framebuffer pixels
// with a bottom-left origin, as Input and Screen use.
Vector2 ToPixels(GLFWwindow* w, double x, double y) {
  int ww = 1, wh = 1, fw = 1, fh = 1;
  glfwGetWindowSize(w, &ww, &wh);
  glfwGetFramebufferSize(w, &fw, &fh);
  return WindowToPixels(x, y, ww, wh, fw, fh);
}

Vector2 CursorPixels(GLFWwindow* w) {
  double x = 0, y = 0;
  glfwGetCursorPos(w, &x, &y);
  return ToPixels(w, x, y);
}

void OnCursor(GLFWwindow* w, double x, double y) {
  const Vector2 p = ToPixels(w, x, y);
  Input::FeedMouseMove(p);
  // A mouse can move with no button held, but a finger only moves while down, so hovering feeds
  // the mouse alone.
  if (glfwGetMouseButton(w, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS) Input::FeedTouchMove(0, p);
}

void OnMouseButton(GLFWwindow* w, int button, int action, int /*mods*/) {
  if (button < 0 || button >= Input::kMouseButtons) return;
  const bool down = action == GLFW_PRESS;
  const Vector2 p = CursorPixels(w);
  // The position goes in before the button, so a click counts where the cursor is now, not where
  // the last move event left it.
  Input::FeedMouseMove(p);
  Input::FeedMouseButton(button, down);
  if (button == GLFW_MOUSE_BUTTON_LEFT) {
    if (down) Input::FeedTouchDown(0, p);
    else Input::FeedTouchUp(0, p);
  }
}

void OnCursorEnter(GLFWwindow* w, int entered) {
  // Leaving the window with the button held would leave finger 0 down forever.
  if (!entered && glfwGetMouseButton(w, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS) Input::FeedTouchCancel(0);
}

void OnKey(GLFWwindow* /*w*/, int key, int /*scancode*/, int action, int /*mods*/) {
  // Only changes of state matter: a held key stays down from its press until its release.
  if (action == GLFW_REPEAT) return;
  const KeyCode k = KeyFromGlfw(key);
  if (k != KeyCode::None) Input::FeedKey(k, action == GLFW_PRESS);
}

void OnFramebufferSize(GLFWwindow* /*w*/, int width, int height) {
  // A minimised window can report 0 by 0; Screen then keeps its last real size, and nothing
  // divides by a zero height.
  if (width > 0 && height > 0) Screen::SetSize(width, height);
}

// A minimised window is out of the player's sight, like a hidden page: the game pauses.
void OnIconify(GLFWwindow* /*w*/, int iconified) { Application::NotifyHidden(iconified == GLFW_TRUE); }

void OnFocus(GLFWwindow* w, int focused) {
  // Keys released while another window had focus never reach us.
  if (!focused) {
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) Input::FeedKey(static_cast<KeyCode>(k), false);
    // The touch is cancelled rather than lifted, as in OnCursorEnter, so losing focus is not fed
    // as a finger raised on purpose.
    if (glfwGetMouseButton(w, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS) Input::FeedTouchCancel(0);
  }
}

}  // namespace

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::TryCreate(const Options& o, int api) {
  // Hints persist between glfwCreateWindow calls, so each attempt starts from the defaults;
  // otherwise the core profile asked by one attempt would carry over to a later ES one.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_RESIZABLE, o.resizable ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  if (api == kCore) {
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  } else {
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, api == kEsEgl ? GLFW_EGL_CONTEXT_API : GLFW_NATIVE_CONTEXT_API);
  }
  window_ = glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr);
  if (!window_) return false;
  // The context must be current before any GL function is looked up or called, here and later in
  // the renderer.
  glfwMakeContextCurrent(window_);
  using GetString = const unsigned char* (*)(unsigned int);
  // GLFW_INCLUDE_NONE leaves out the GL headers, so glGetString is fetched by name and its
  // constant written as a number.
  auto getString = reinterpret_cast<GetString>(glfwGetProcAddress("glGetString"));
  const unsigned char* version = getString ? getString(0x1F02 /* GL_VERSION */) : nullptr;
  description_ = std::string(version ? reinterpret_cast<const char*>(version) : "?") + " (" + kApiNames[api] + ")";
  return true;
}

bool DesktopWindow::Open(const Options& o) {
  // Opening again replaces the old window; it also leaves window_ null, which the loop over the
  // context kinds relies on.
  Close();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    Debug::LogError("Window: no display (set DISPLAY, or run under xvfb-run)");
    return false;
  }
  if (!StartGlfw()) {
    Debug::LogError("Window: GLFW cannot start");
    return false;
  }
  int order[3] = {kEsEgl, kEsNative, kCore};
  int count = 3;
  if (const char* force = std::getenv("VERTICORA_GL")) {
    count = 1;
    // Any value but "core" and "es" selects EGL, "es-egl" included. A forced kind is the only one
    // tried, with no fallback to the others.
    order[0] = std::strcmp(force, "core") == 0 ? kCore : std::strcmp(force, "es") == 0 ? kEsNative : kEsEgl;
  }
  for (int i = 0; i < count && !window_; ++i) TryCreate(o, order[i]);
  if (!window_) {
    Debug::LogError("Window: no OpenGL ES 3 or GL 3.3 context could be made");
    return false;
  }
  // The swap interval applies to the current context, which TryCreate has just set.
  glfwSwapInterval(o.vsync ? 1 : 0);
  InstallCallbacks();
  // The size callback reports only later changes, so the first size is set by hand.
  Screen::SetSize(FramebufferWidth(), FramebufferHeight());
  Input::SetMousePresent(true);
  return true;
}

// Callbacks belong to one window, so every successful Open has to install them again.
void DesktopWindow::InstallCallbacks() {
  glfwSetCursorPosCallback(window_, OnCursor);
  glfwSetMouseButtonCallback(window_, OnMouseButton);
  glfwSetCursorEnterCallback(window_, OnCursorEnter);
  glfwSetKeyCallback(window_, OnKey);
  glfwSetFramebufferSizeCallback(window_, OnFramebufferSize);
  glfwSetWindowFocusCallback(window_, OnFocus);
  glfwSetWindowIconifyCallback(window_, OnIconify);
}

void DesktopWindow::Close() {
  if (!window_) return;
  // This destroys the context too, so GL objects must be released first; RunWindow calls
  // Renderer::Shutdown before Close for that reason. GLFW itself stays up.
  glfwDestroyWindow(window_);
  window_ = nullptr;
}

// A window that is not open counts as closing, so a loop that tests this ends.
bool DesktopWindow::ShouldClose() const { return !window_ || glfwWindowShouldClose(window_); }
void DesktopWindow::PollEvents() {
  if (window_) glfwPollEvents();
}
void DesktopWindow::SwapBuffers() {
  if (window_) glfwSwapBuffers(window_);
}

int DesktopWindow::FramebufferWidth() const {
  int w = 0, h = 0;
  if (window_) glfwGetFramebufferSize(window_, &w, &h);
  return w;
}

int DesktopWindow::FramebufferHeight() const {
  int w = 0, h = 0;
  if (window_) glfwGetFramebufferSize(window_, &w, &h);
  return h;
}

void* DesktopWindow::GetProcAddress(const char* name) {
  return reinterpret_cast<void*>(glfwGetProcAddress(name));
}

}  // namespace vc
