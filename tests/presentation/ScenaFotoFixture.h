// Shared by the rung and environment picture tests: a real window (Xvfb and
// Mesa in CI; the tests skip only when none can be opened), frames read back
// as pictures, pixel comparisons and saving under artifacts/presentation/.
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/desktop/DesktopWindow.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vc::test {

struct Foto {
  std::vector<uint8_t> px;  // RGBA, top row first
  int w = 0, h = 0;
  // The pixel at (x, y) from the bottom-left.
  Color At(int x, int y) const {
    const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
    return Color::Rgb(px[i], px[i + 1], px[i + 2]);
  }
};

class ScenaFotoFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 720, kH = 1280;

  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    DesktopWindow::Options o;
    o.width = kW;
    o.height = kH;
    o.vsync = false;
    o.resizable = false;
    if (!finestra_.Open(o)) GTEST_SKIP() << "no display";
    if (!Renderer::Initialize(&DesktopWindow::GetProcAddress)) {
      finestra_.Close();
      GTEST_SKIP() << "no GL context";
    }
    aperta_ = true;
    Renderer::InstallRenderHook();
  }
  void TearDown() override {
    Engine::ResetForTests();
    if (aperta_) {
      Engine::SetRenderHook(nullptr);
      Renderer::Shutdown();
      finestra_.Close();
    }
    Debug::SetConsoleEnabled(true);
  }

  // A fresh scene (the reset also drops the render hook, put back here).
  static void NuovaScena() {
    Engine::ResetForTests();
    Renderer::InstallRenderHook();
  }

  static Foto Scatta(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Frame(1.0 / 60.0);
    Foto f;
    EXPECT_TRUE(Renderer::ReadPixels(f.px, f.w, f.h));
    return f;
  }

  // Pixels of rows [y0, y1) (from the bottom) whose colours differ by more than a few levels.
  static int Diversi(const Foto& a, const Foto& b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < a.w; ++x) {
        const size_t i = (static_cast<size_t>(a.h - 1 - y) * a.w + x) * 4;
        n += std::abs(a.px[i] - b.px[i]) + std::abs(a.px[i + 1] - b.px[i + 1]) + std::abs(a.px[i + 2] - b.px[i + 2]) > 40;
      }
    return n;
  }

  static bool Salva(const std::string& nome, const Foto& f) {
    const std::string cartella = VERTICORA_SOURCE_DIR "/artifacts/presentation";
    std::filesystem::create_directories(cartella);
    return Screenshot::WritePng(cartella + "/" + nome, f.w, f.h, f.px);
  }

 private:
  DesktopWindow finestra_;
  bool aperta_ = false;
};

}  // namespace vc::test
