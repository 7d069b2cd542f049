// EventSystem: turns pointers (touches, or the mouse when no finger is down)
// into UI events, and answers "is this pointer over UI" for the engine's
// input, so touches on a widget do not also reach the 3D world.
//
// Raycasts: the graphics of every active canvas, topmost first (the canvas
// drawn last, the graphic drawn last); a graphic counts when it is a raycast
// target, no canvas group above it stops raycasts, the point lies inside its
// masks and inside its rectangle (tilted rectangles are hit where the screen
// ray meets their plane).
//
// One pointer's life: down — enter/exit follow the object under it, the
// object with a press handler (or else a click handler) from the hit upwards
// gets OnPointerDown, the one with a drag handler gets
// OnInitializePotentialDrag; moves — once the pointer is `dragThreshold`
// pixels from where it went down the drag begins (OnBeginDrag) and, if the
// drag target is not the pressed object, the press is let go (OnPointerUp, no
// click); up — OnPointerUp, then OnPointerClick if the press is still eligible
// and the click handler under the pointer is the pressed object, then
// OnEndDrag. A lifted finger leaves (exit events); the mouse keeps hovering.
#pragma once

#include "engine/Component.h"
#include "render/ui/Canvas.h"
#include "render/ui/PointerEvents.h"

#include <vector>

namespace vc {

class EventSystem : public Component {
 public:
  static EventSystem* Current();

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The topmost object hit at a screen pixel, or null.
  static GameObject* RaycastTopmost(Vector2 pixel);
  // Every object hit, topmost first.
  static void RaycastAll(Vector2 pixel, std::vector<GameObject*>& hits);

  // Pointer ids as the engine's input asks: −1, −2, −3 the mouse buttons
  // (asked at the mouse position), otherwise an index into the touch list.
  bool IsPointerOverGameObject(int pointerId) const;

  // Pointer input; Update feeds these from the engine's input, tests call them.
  void PointerDown(int pointerId, Vector2 pixel);
  void PointerMove(int pointerId, Vector2 pixel);
  void PointerUp(int pointerId, Vector2 pixel);
  void PointerCancel(int pointerId);
  const PointerEventData* FindPointer(int pointerId) const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pointer {
    PointerEventData data;
    bool down = false;
    std::vector<Ref<GameObject>> hovered;  // the hit and its ancestors, hit first
  };
  Pointer& Get(int pointerId);
  void Hover(Pointer& p, GameObject* hit);
  void Move(Pointer& p, Vector2 pixel);
  void Release(Pointer& p, bool click);
  void Forget(int pointerId);

  float dragThreshold_ = 10;
  std::vector<Pointer> pointers_;
  Vector2 lastMouse_{-1, -1};
};

}  // namespace vc
