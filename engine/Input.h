// Input: the state of touches, mouse and keys for the current frame.
//
// Backends (GLFW, the browser, the headless script runner) only ever call the
// Feed* functions. Fed events are queued and applied, in the order fed, by
// BeginFrame at the start of the next frame, so the whole frame sees one
// consistent state. An event that would hide another in the same frame (a
// touch lifted in the frame it began, a key pressed and released at once)
// stops the application there: it and everything fed after it wait for the
// next frame. So a down and up fed together read as Began in one frame and
// Ended in the next, and no edge is ever lost. Moves coalesce.
//
// Storms are bounded: at most kMaxTouches live touches and about
// kMaxQueuedEvents queued events; beyond that new presses and moves are
// dropped (and counted), while releases of known fingers, keys and buttons are
// still accepted so nothing stays stuck down.
//
// Pixel positions have their origin at the bottom-left of the screen, y up
// (viewport = pixel / screen size). Mouse buttons: 0 left, 1 right, 2 middle.
#pragma once

#include "engine/KeyCode.h"
#include "engine/Math.h"

#include <functional>

namespace vc {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Canceled;
  Vector2 position{0, 0};       // pixels, bottom-left origin
  Vector2 deltaPosition{0, 0};  // pixels moved since the previous frame
};

class Input {
 public:
  static constexpr int kMaxTouches = 32;
  static constexpr int kMaxQueuedEvents = 2048;
  static constexpr int kMouseButtons = 3;

  // ---- fed by backends and scripts (applied at the next BeginFrame) ----
  static void FeedTouchDown(int fingerId, Vector2 pixel);
  static void FeedTouchMove(int fingerId, Vector2 pixel);
  static void FeedTouchUp(int fingerId, Vector2 pixel);
  static void FeedTouchCancel(int fingerId);
  static void FeedMouseMove(Vector2 pixel);
  static void FeedMouseButton(int button, bool down);
  static void FeedKey(KeyCode key, bool down);

  // Immediate settings, not events.
  static void SetScreenSize(int widthPixels, int heightPixels);
  static void SetMousePresent(bool present);
  // The UI layer answers "is this pointer over a widget?": mouse pointers are
  // the finger ids -1, -2, -3; a screen touch is asked with its index in the
  // current touch list. Without a query nothing is over UI.
  static void SetPointerOverUIQuery(std::function<bool(int pointerId)> query);

  // Called by the frame loop first thing in a frame.
  static void BeginFrame();
  // Forgets all state and queued events (tests, scene tear-down).
  static void Reset();

  // ---- read by the game ----
  static int TouchCount();
  // The touch at an index of the current list (platform order); a Canceled
  // placeholder for an index out of range.
  static const Touch& GetTouch(int index);
  static const Touch* FindTouch(int fingerId);  // null when not live this frame
  static int TouchIndex(int fingerId);          // -1 when not live

  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButton(int button);      // held
  static bool GetMouseButtonUp(int button);    // went up this frame
  static Vector2 MousePosition();
  static bool MousePresent();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKeyDown();

  static int ScreenWidth();
  static int ScreenHeight();
  static bool HasPointerOverUIQuery();
  static bool IsPointerOverUI(int pointerId = -1);

  // Events waiting for a later frame, and events dropped since Reset.
  static int QueuedEventCount();
  static int DroppedEventCount();
};

}  // namespace vc
