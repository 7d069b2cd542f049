// The picture tests' one set-up: a real window with a GL context (Xvfb and
// Mesa in CI; a test skips only when none can be opened), the frame read back
// as a picture, pixel comparisons and saving under artifacts/.
//   TestWindow         the window and the renderer on it, for fixtures of their own
//   Picture            a frame read back (RGBA, top row first), saved as a PNG
//   ScreenshotFixture  a GoogleTest fixture on a 720×1280 window with a fresh engine
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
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

class TestWindow {
 public:
  // Opens the window and initialises the renderer on it; false when impossible.
  bool Open(int width = 720, int height = 1280) {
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
  void Close() {
    Engine::SetRenderHook(nullptr);
    Renderer::Shutdown();
    window_.Close();
  }
  ~TestWindow() { Close(); }
  DesktopWindow& Window() { return window_; }

 private:
  DesktopWindow window_;
};

// Saves RGBA pixels (top row first) as artifacts/<folder>/<name> (artifacts/<name> for no folder).
inline bool SavePicture(const std::string& folder, const std::string& name, int w, int h,
                        const std::vector<uint8_t>& rgba) {
  const std::string dir = std::string(VERTICORA_SOURCE_DIR "/artifacts") + (folder.empty() ? "" : "/" + folder);
  std::filesystem::create_directories(dir);
  return Screenshot::WritePng(dir + "/" + name, w, h, rgba);
}

struct Picture {
  std::vector<uint8_t> px;  // RGBA, top row first
  int w = 0, h = 0;
  // The pixel at (x, y) from the bottom-left.
  Color At(int x, int y) const {
    const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
    return Color::Rgb(px[i], px[i + 1], px[i + 2]);
  }
  // The frame last drawn.
  static Picture Read() {
    Picture p;
    EXPECT_TRUE(Renderer::ReadPixels(p.px, p.w, p.h));
    return p;
  }
  bool Save(const std::string& folder, const std::string& name) const { return SavePicture(folder, name, w, h, px); }
};

class ScreenshotFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 720, kH = 1280;

  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    Screen::ResetForTests();
    if (!window_.Open(kW, kH)) GTEST_SKIP() << "no display or GL context";
    open_ = true;
  }
  void TearDown() override {
    Engine::ResetForTests();
    if (open_) window_.Close();
    open_ = false;
    Debug::SetConsoleEnabled(true);
  }

  // A fresh scene (the reset also drops the render hook, put back here).
  static void NewScene() {
    Engine::ResetForTests();
    Renderer::InstallRenderHook();
  }

  static Picture Shoot(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Frame(1.0 / 60.0);
    return Picture::Read();
  }

  // Pixels of rows [y0, y1) (from the bottom) whose colours differ by more than a few levels.
  static int CountDifferent(const Picture& a, const Picture& b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < a.w; ++x) {
        const size_t i = (static_cast<size_t>(a.h - 1 - y) * a.w + x) * 4;
        n += std::abs(a.px[i] - b.px[i]) + std::abs(a.px[i + 1] - b.px[i + 1]) + std::abs(a.px[i + 2] - b.px[i + 2]) > 40;
      }
    return n;
  }

  // Saves under artifacts/presentation/.
  static bool Save(const std::string& name, const Picture& p) { return p.Save("presentation", name); }

 private:
  TestWindow window_;
  bool open_ = false;
};

}  // namespace vc::test
