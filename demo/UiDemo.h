// The UI's demo scene "UiDemo": a small HUD over a plain background — a
// rounded top panel with a bold title and a rich-text combo line, a progress
// bar, a textured image, an outlined button with a label, a slider and a
// toggle. It doubles as the subject of the UI screenshot test, which finds
// the pieces by the object names below. BuildOverlay adds the same HUD to
// any scene, such as the renderer's demo scene over its 3D view.
#pragma once

#include "engine/Math.h"

namespace vc {

class Canvas;

class UiDemo {
 public:
  static void Register();  // as "UiDemo"
  static void Build();     // the overlay and an event system
  // compact: a badge with the combo line in the upper-left corner and a small
  // picture in the lower-left one, leaving the rest of the screen to a 3D scene.
  static Canvas* BuildOverlay(bool compact = false);

  static constexpr const char* kPanel = "UiDemo/Panel";
  static constexpr const char* kTitle = "UiDemo/Title";
  static constexpr const char* kCombo = "UiDemo/Combo";
  static constexpr const char* kBarBack = "UiDemo/BarBack";
  static constexpr const char* kBarFill = "UiDemo/BarFill";
  static constexpr const char* kPicture = "UiDemo/Picture";
  static constexpr const char* kButton = "UiDemo/Button";

  static constexpr Color kPanelColor{0.12f, 0.14f, 0.3f, 1};
  static constexpr Color kTitleColor{1, 1, 1, 1};
  static constexpr Color kComboColor{1.0f, 0.82f, 0.25f, 1};  // the <color=#FFD140> run
  static constexpr Color kBarBackColor{0.22f, 0.22f, 0.26f, 1};
  static constexpr Color kBarFillColor{0.2f, 0.85f, 0.35f, 1};
  static constexpr float kBarFillAmount = 0.6f;
  static constexpr Color kCheckerA{1.0f, 0.3f, 0.6f, 1};
  static constexpr Color kCheckerB{0.3f, 0.6f, 1.0f, 1};
  static constexpr Color kButtonColor{1.0f, 0.55f, 0.1f, 1};
};

}  // namespace vc
