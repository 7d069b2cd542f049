// TastieraEditor: the editor mode's keys and mouse, read from the engine's
// input each frame (so scripted key events drive it exactly as a keyboard
// does). The keys are the ones the help line lists; the up and down arrows
// repeat while held. The left mouse button moves the cursor to the slot under
// the pointer, the right button also creates a rung there. Escape closes an
// open panel, else quits (with unsaved changes only when pressed twice in a row).
#pragma once

#include "engine/Component.h"
#include "engine/KeyCode.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <optional>

namespace vc {

class Camera;
class SessioneEditor;
class VistaEditor;

class TastieraEditor : public Component {
 public:
  static constexpr float ritardoRipetizione = 0.35f;  // s held before an arrow repeats
  static constexpr float intervalloRipetizione = 0.05f;

  Ref<SessioneEditor> sessione;
  Ref<VistaEditor> vista;
  Ref<Camera> telecamera;

  // The slot whose height the screen pixel looks at (the ray meets the ladder's plane z = 0).
  std::optional<int> SlotSotto(Vector2 pixel) const;

  void Update() override;

 private:
  void Tasti(SessioneEditor& s);
  void Mouse(SessioneEditor& s);
  struct Ripetizione {
    float tenuto = 0;    // s held since the press
    float prossimo = 0;  // held time of the next repeat
  };
  void Ripeti(SessioneEditor& s, KeyCode tasto, int verso, Ripetizione& r);
  Ripetizione su_, giu_;
};

}  // namespace vc
