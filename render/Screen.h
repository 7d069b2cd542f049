// The screen the game draws to: its size in pixels, pixel density and the
// safe area (the part not covered by notches and rounded corners). The
// platform writes these when the window or the page changes size; headless
// runs keep the portrait default of 720x1280.
#pragma once

namespace vc {

// A rectangle in pixels, origin bottom-left (like touch positions).
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Screen {
 public:
  static int Width();   // pixels
  static int Height();  // pixels
  static float Dpi();   // dots per inch; 0 when unknown
  // Defaults to the whole screen.
  static ScreenRect SafeArea();

  // Backends only. Sizes below 1 are stored as 1 (and passed on to Input);
  // a safe area of zero size means "the whole screen".
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(const ScreenRect& area);
  static void ResetForTests();
};

}  // namespace vc
