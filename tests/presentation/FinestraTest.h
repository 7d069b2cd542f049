// A window with a GL context for the presentation's picture tests; tests skip
// only when no display or context can be had.
#pragma once

#include "engine/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vc::test {

class FinestraTest {
 public:
  bool Apri(int larghezza = 720, int altezza = 1280) {
    DesktopWindow::Options o;
    o.width = larghezza;
    o.height = altezza;
    o.vsync = false;
    o.resizable = false;
    if (!finestra_.Open(o)) return false;
    if (!Renderer::Initialize(&DesktopWindow::GetProcAddress)) {
      finestra_.Close();
      return false;
    }
    Renderer::InstallRenderHook();
    return true;
  }
  void Chiudi() {
    Engine::SetRenderHook(nullptr);
    Renderer::Shutdown();
    finestra_.Close();
  }
  ~FinestraTest() { Chiudi(); }

  // Saves the last frame under artifacts/presentation/.
  static bool Salva(const std::string& nome, int w, int h, const std::vector<uint8_t>& rgba) {
    const std::string cartella = VERTICORA_SOURCE_DIR "/artifacts/presentation";
    std::filesystem::create_directories(cartella);
    return Screenshot::WritePng(cartella + "/" + nome, w, h, rgba);
  }

 private:
  DesktopWindow finestra_;
};

}  // namespace vc::test
