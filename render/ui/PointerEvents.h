// Pointer events of the UI: what the event system tells the components of
// the object a pointer (a finger, or the mouse) presses, drags or releases.
// A component receives an event by also deriving from the matching handler
// interface; the event goes to the first object, from the one hit upwards,
// that has a handler for it.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

namespace vc {

class GameObject;

struct PointerEventData {
  int pointerId = -1;           // mouse −1; a touch's finger id
  Vector2 position{0, 0};       // screen pixels, origin bottom-left
  Vector2 delta{0, 0};          // pixels moved since the last event of this pointer
  Vector2 pressPosition{0, 0};  // where it went down
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> hit;            // the object under the pointer now
  Ref<GameObject> pointerPress;   // the object that received the press
  Ref<GameObject> pointerDrag;    // the object that receives the drag
  Ref<GameObject> rawPointerPress;  // the object hit when it went down

  GameObject* Hit() const { return hit.Get(); }
  GameObject* PointerPress() const { return pointerPress.Get(); }
  GameObject* PointerDrag() const { return pointerDrag.Get(); }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent on press to the object that will receive the drag, before any movement.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace vc
