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

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace vc::test {

class TestWindow {
 public:
  // Opens the window and initialises the renderer on it; false when impossible (Error() says why).
  // A display that refuses a connection at a busy moment ("X11: Failed to open display", about one
  // start in a hundred when two GL tests start together under one Xvfb) is tried again.
  bool Open(int width = 720, int height = 1280) {
    DesktopWindow::Options o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.resizable = false;
    error_.clear();
    bool open = false;
    for (int attempt = 0; attempt < 5 && !open; ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      LogCapture log;
      open = window_.Open(o);
      if (!open)
        for (const LogEntry& e : log.Entries()) error_ += e.message + "; ";
      if (!HasDisplay()) break;
    }
    if (!open) return false;
    if (!Renderer::Initialize(&DesktopWindow::GetProcAddress)) {
      error_ = "the renderer did not start";
      window_.Close();
      return false;
    }
    Renderer::InstallRenderHook();
    return true;
  }
  const std::string& Error() const { return error_; }
  static bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
  void Close() {
    Engine::SetRenderHook(nullptr);
    Renderer::Shutdown();
    window_.Close();
  }
  ~TestWindow() { Close(); }
  DesktopWindow& Window() { return window_; }

 private:
  DesktopWindow window_;
  std::string error_;
};

// In a SetUp or a test body: opens the test window or ends the test — skipped where there is no
// display, failed where a display gave no window, so a picture test never passes unseen where it
// could have run.
#define VC_OPEN_TEST_WINDOW(window, ...)                                                  \
  if (!(window).Open(__VA_ARGS__)) {                                                      \
    if (::vc::test::TestWindow::HasDisplay()) FAIL() << "no window: " << (window).Error(); \
    GTEST_SKIP() << "no display";                                                         \
  }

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
    VC_OPEN_TEST_WINDOW(window_, kW, kH)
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
