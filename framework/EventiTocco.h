// The event lists of a Touchable: twelve for single touches (each handler
// gets the Tocco) and ten for two-finger gestures (each gets the Gesture).
// Callbacks wired by the scene builders go in with AddPersistent (authored
// wiring); those added by code with Add. Every gesture list and most touch
// lists fire only when they hold an authored callback (see Touchable).
#pragma once

#include "engine/EventList.h"

namespace vc {

class Gesture;
class Tocco;

using EventoTocco = EventList<Tocco&>;
using EventoGesture = EventList<Gesture&>;

struct EventiTocco {
  EventoTocco onPress, onEnter, onKeep, onExit, onRelease, onBeginDrag, onDrag, onTap, onLongPress, onSwipe,
      onDoubleTap, onCancel;
};

struct EventiGesture {
  EventoGesture onGestureBegin, onGestureKeep, onPinchBegin, onPinchChanged, onPanBegin, onPanChanged, onRotateBegin,
      onRotateChanged, onGestureEnd, onGestureCancel;
};

}  // namespace vc
