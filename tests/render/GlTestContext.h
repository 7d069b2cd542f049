// A window with a GL context for render tests. Tests skip (GTEST_SKIP) only
// when no display or context can be had; everything else must pass.
#pragma once

#include "platform/desktop/DesktopWindow.h"

#include <memory>

namespace vc::test {

class GlTestContext {
 public:
  // Opens the window and initialises the renderer; false when impossible.
  bool Open(int width = 720, int height = 1280);
  void Close();
  ~GlTestContext() { Close(); }
  DesktopWindow& Window() { return window_; }

 private:
  DesktopWindow window_;
};

}  // namespace vc::test
