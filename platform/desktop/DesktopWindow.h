// DesktopWindow: the GLFW window and its GL context. The context is, in order
// of preference, OpenGL ES 3 through EGL, OpenGL ES 3 through the native API
// (GLX), then desktop GL 3.3 core — the renderer's shaders run on all three.
// VERTICORA_GL=es-egl|es|core forces one. Input callbacks feed the engine's
// Input: the left mouse button is also finger 0, so the game plays with a
// mouse; the framebuffer size is the Screen size.
#pragma once

#include <string>

struct GLFWwindow;

namespace vc {

class DesktopWindow {
 public:
  struct Options {
    int width = 720;  // portrait phone shape by default
    int height = 1280;
    std::string title = "Verticora";
    bool vsync = true;
    bool resizable = true;
  };

  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // False (logged) when GLFW cannot start (no display) or no context fits.
  bool Open(const Options& options);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  bool ShouldClose() const;
  void PollEvents();
  void SwapBuffers();
  int FramebufferWidth() const;
  int FramebufferHeight() const;
  // "OpenGL ES 3.2 Mesa … (EGL)" and the like, for the log.
  const std::string& ContextDescription() const { return description_; }

  // The address of a GL function of the current context.
  static void* GetProcAddress(const char* name);

 private:
  bool TryCreate(const Options& o, int api);
  void InstallCallbacks();

  GLFWwindow* window_ = nullptr;
  std::string description_;
};

}  // namespace vc
