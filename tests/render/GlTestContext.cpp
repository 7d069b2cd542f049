/*
 * Brings up the window, the renderer and the render hook in that order and takes them down in
 * reverse, closing the window again if the renderer cannot start.
 */
#include "tests/render/GlTestContext.h"

#include "engine/Engine.h"
#include "render/Renderer.h"

namespace vc::test {

bool GlTestContext::Open(int width, int height) {
  DesktopWindow::Options o;
  o.width = width;
  o.height = height;
  o.vsync = false;
  o.resizable = false;
  if (!window_.Open(o)) return false;
  if (!Renderer::Initialize(&DesktopWindow::GetProcAddress)) {
    window_.Close();
    return false;
  }
  Renderer::InstallRenderHook();
  return true;
}

void GlTestContext::Close() {
  Engine::SetRenderHook(nullptr);
  Renderer::Shutdown();
  window_.Close();
}

}  // namespace vc::test
