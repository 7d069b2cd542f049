/*
 * Queues raw touch, mouse and key events as they are fed and turns them into per-frame state in
 * BeginFrame. The Feed calls change only the queue; the getters see nothing new until the next
 * BeginFrame. At most one press or release of a key or button is applied per frame, and an event
 * that must wait holds back everything queued behind it, so order is kept and short taps stay
 * visible. All of it lives in one unlocked static State.
 */
#include "engine/Input.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

namespace vc {
namespace {

// The order matters: DeviceOf compares against TouchCancel and MouseUp as the ends of the touch
// and mouse groups.
enum class EventType : uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

struct Event {
  EventType type;
  int id;  // finger, button or key
  Vector2 pixel;
};

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
// Releases of known ids are taken past kMaxQueuedEvents, but never past this.
constexpr size_t kHardQueueLimit = 2 * Input::kMaxQueuedEvents;

// Held state and this frame's edges of a key or mouse button.
template <int N>
struct Buttons {
  std::bitset<N> held, down, up;
  void ClearEdges() {
    down.reset();
    up.reset();
  }
  // False when the change must wait for the next frame.
  bool Press(int i) {
    // One edge per frame: a press and release fed together show as down in one frame and up in the
    // next, so a fast tap isn't lost.
    if (down[i] || up[i]) return false;
    // A repeated press of something already held is consumed without a new edge, so key repeat
    // doesn't retrigger `down`.
    if (!held[i]) held[i] = down[i] = true;
    return true;
  }
  bool Release(int i) {
    if (down[i] || up[i]) return false;
    if (held[i]) {
      held[i] = false;
      up[i] = true;
    }
    return true;
  }
};

struct State {
  State() {
    touches.reserve(Input::kMaxTouches);
    // Enqueue never goes past this size, so pushing an event does not reallocate.
    queue.reserve(kHardQueueLimit);
  }
  std::vector<Touch> touches;
  std::vector<Event> queue;
  Buttons<kKeyCount> keys;
  Buttons<Input::kMouseButtons> mouse;
  Vector2 mousePosition{0, 0};
  bool mousePresent = false;
  int width = 720, height = 1280;
  std::function<bool(int)> overUI;
  int dropped = 0;
  bool warnedThisFrame = false;
};
State& S() {
  static State s;
  return s;
}

Touch* Find(int fingerId) {
  for (Touch& t : S().touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Ending(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Every loss is counted, but only the first between two BeginFrame calls is logged, so a flood of
// events does not flood the log too.
void Drop() {
  State& s = S();
  ++s.dropped;
  if (!s.warnedThisFrame) {
    s.warnedThisFrame = true;
    Debug::LogWarning("Input: too many events in one frame; dropping presses and moves");
  }
}

enum class Device { Touch, Mouse, Key };
Device DeviceOf(EventType t) {
  if (t <= EventType::TouchCancel) return Device::Touch;
  if (t <= EventType::MouseUp) return Device::Mouse;
  return Device::Key;
}

bool IsRelease(EventType t) {
  return t == EventType::TouchUp || t == EventType::TouchCancel || t == EventType::MouseUp || t == EventType::KeyUp;
}

// A release is worth keeping past the soft limit only if it can release something.
bool ReleasesSomething(const Event& e) {
  State& s = S();
  // A press still waiting in the queue counts as well: losing its release would leave the key,
  // button or finger held once that press is applied.
  for (const Event& q : s.queue)
    if (q.id == e.id && DeviceOf(q.type) == DeviceOf(e.type) && !IsRelease(q.type) && q.type != EventType::MouseMove)
      return true;
  switch (e.type) {
    case EventType::TouchUp:
    case EventType::TouchCancel: return Find(e.id) != nullptr;
    case EventType::MouseUp: return s.mouse.held[static_cast<size_t>(e.id)];
    case EventType::KeyUp: return s.keys.held[static_cast<size_t>(e.id)];
    default: return false;
  }
}

void Enqueue(const Event& e) {
  State& s = S();
  const bool full = s.queue.size() >= static_cast<size_t>(Input::kMaxQueuedEvents);
  // Below the soft limit everything is accepted. From there up to twice that size, only releases
  // that end something get in; at the hard limit nothing does.
  if (full && (!IsRelease(e.type) || s.queue.size() >= kHardQueueLimit || !ReleasesSomething(e))) {
    Drop();
    return;
  }
  s.queue.push_back(e);
}

// Applies one event to this frame's state; false when it must wait a frame.
bool Apply(const Event& e) {
  State& s = S();
  switch (e.type) {
    case EventType::TouchDown: {
      if (Touch* t = Find(e.id)) {
        // The platform lost this finger's release: end the old touch now and
        // start the new one next frame.
        if (t->phase != TouchPhase::Began && !Ending(*t)) t->phase = TouchPhase::Ended;
        // If the old touch began in this same frame it stays Began for now, is ended in the next
        // one, and the new touch starts in the frame after that.
        return false;
      }
      // The press is consumed rather than kept waiting, so it can't block the queue. This finger's
      // later moves and release find no touch and are ignored.
      if (s.touches.size() >= static_cast<size_t>(Input::kMaxTouches)) {
        Drop();
        return true;
      }
      s.touches.push_back(Touch{e.id, TouchPhase::Began, e.pixel, Vector2(0, 0)});
      return true;
    }
    case EventType::TouchMove: {
      Touch* t = Find(e.id);
      if (!t) return true;  // a finger we never saw (or dropped): ignore
      if (Ending(*t)) return false;
      // Moves in the frame a touch begins move its start point.
      if (t->phase != TouchPhase::Began) {
        // Adds up over the frame: moves from 10 to 14 and then to 20 give 4 + 6 = 10.
        t->deltaPosition += e.pixel - t->position;
        t->phase = TouchPhase::Moved;
      }
      t->position = e.pixel;
      return true;
    }
    case EventType::TouchUp:
    case EventType::TouchCancel: {
      Touch* t = Find(e.id);
      if (!t) return true;
      // A touch that began in this frame can't end in it, so Began is visible for one frame before
      // Ended or Canceled.
      if (t->phase == TouchPhase::Began || Ending(*t)) return false;
      if (e.type == EventType::TouchUp) {
        t->deltaPosition += e.pixel - t->position;
        t->position = e.pixel;
        t->phase = TouchPhase::Ended;
      } else {
        t->phase = TouchPhase::Canceled;
      }
      return true;
    }
    case EventType::MouseMove: s.mousePosition = e.pixel; return true;
    case EventType::MouseDown: return s.mouse.Press(e.id);
    case EventType::MouseUp: return s.mouse.Release(e.id);
    case EventType::KeyDown: return s.keys.Press(e.id);
    case EventType::KeyUp: return s.keys.Release(e.id);
  }
  return true;
}

bool ValidKey(KeyCode k) { return k != KeyCode::None && static_cast<int>(k) < kKeyCount; }
bool ValidButton(int b) { return b >= 0 && b < Input::kMouseButtons; }
}  // namespace

void Input::FeedTouchDown(int fingerId, Vector2 pixel) { Enqueue({EventType::TouchDown, fingerId, pixel}); }

void Input::FeedTouchMove(int fingerId, Vector2 pixel) {
  // Coalesce with this finger's latest queued move, if nothing of it came after.
  // The look-back is short so a storm of moves stays cheap.
  auto& q = S().queue;
  int looked = 0;
  // Events of other devices and fingers are passed over but still count towards the 64.
  for (auto it = q.rbegin(); it != q.rend() && looked < 64; ++it, ++looked) {
    if (DeviceOf(it->type) != Device::Touch || it->id != fingerId) continue;
    if (it->type == EventType::TouchMove) {
      // Rewritten in place, so the move keeps its turn among the other events.
      it->pixel = pixel;
      return;
    }
    // The finger's latest event is a press or release; merging with a move before it would put the
    // new position on the wrong side.
    break;
  }
  Enqueue({EventType::TouchMove, fingerId, pixel});
}

void Input::FeedTouchUp(int fingerId, Vector2 pixel) { Enqueue({EventType::TouchUp, fingerId, pixel}); }
void Input::FeedTouchCancel(int fingerId) { Enqueue({EventType::TouchCancel, fingerId, Vector2(0, 0)}); }

void Input::FeedMouseMove(Vector2 pixel) {
  auto& q = S().queue;
  // Merges only with the very last event, so a click keeps the position that was fed before it.
  if (!q.empty() && q.back().type == EventType::MouseMove) {
    q.back().pixel = pixel;
    return;
  }
  Enqueue({EventType::MouseMove, 0, pixel});
}

void Input::FeedMouseButton(int button, bool down) {
  // Refused before queueing, because Press, Release and ReleasesSomething index their bitsets
  // without a range check.
  if (!ValidButton(button)) return;
  Enqueue({down ? EventType::MouseDown : EventType::MouseUp, button, Vector2(0, 0)});
}

void Input::FeedKey(KeyCode key, bool down) {
  if (!ValidKey(key)) return;
  Enqueue({down ? EventType::KeyDown : EventType::KeyUp, static_cast<int>(key), Vector2(0, 0)});
}

void Input::SetScreenSize(int widthPixels, int heightPixels) {
  // Clamped to at least 1, so dividing by the reported size never divides by zero.
  S().width = std::max(1, widthPixels);
  S().height = std::max(1, heightPixels);
}
void Input::SetMousePresent(bool present) { S().mousePresent = present; }
void Input::SetPointerOverUIQuery(std::function<bool(int)> query) { S().overUI = std::move(query); }

// Must run once per frame before the getters are read. Last frame's ended touches and edges are
// cleared first, since both make Apply hold events back.
void Input::BeginFrame() {
  State& s = S();
  s.warnedThisFrame = false;
  std::erase_if(s.touches, [](const Touch& t) { return Ending(t); });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0, 0);
  }
  s.keys.ClearEdges();
  s.mouse.ClearEdges();
  // Applies events until one has to wait. With A down, A up, B down queued, the first frame
  // applies only A down; the next applies A up and B down.
  size_t applied = 0;
  while (applied < s.queue.size() && Apply(s.queue[applied])) ++applied;
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::Reset() {
  State& s = S();
  s.touches.clear();
  s.queue.clear();
  s.keys = {};
  s.mouse = {};
  s.mousePosition = Vector2(0, 0);
  s.mousePresent = false;
  s.width = 720;
  s.height = 1280;
  s.overUI = nullptr;
  s.dropped = 0;
  s.warnedThisFrame = false;
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

const Touch& Input::GetTouch(int index) {
  // Stands in for a bad index, so the caller gets a default touch instead of reading out of range.
  static const Touch none{};
  if (index < 0 || index >= TouchCount()) return none;
  return S().touches[static_cast<size_t>(index)];
}

// Points into the live touch list, which BeginFrame erases from and rewrites, so it must not be
// kept across frames.
const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

int Input::TouchIndex(int fingerId) {
  const auto& t = S().touches;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].fingerId == fingerId) return static_cast<int>(i);
  return -1;
}

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouse.down[static_cast<size_t>(b)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouse.held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mouse.up[static_cast<size_t>(b)]; }
Vector2 Input::MousePosition() { return S().mousePosition; }
bool Input::MousePresent() { return S().mousePresent; }

bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && S().keys.down[static_cast<size_t>(k)]; }
bool Input::GetKey(KeyCode k) { return ValidKey(k) && S().keys.held[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && S().keys.up[static_cast<size_t>(k)]; }
// Looks at keys only; mouse buttons and touches don't count.
bool Input::AnyKeyDown() { return S().keys.down.any(); }

int Input::ScreenWidth() { return S().width; }
int Input::ScreenHeight() { return S().height; }
bool Input::HasPointerOverUIQuery() { return static_cast<bool>(S().overUI); }
// Without an installed query no pointer is over the UI.
bool Input::IsPointerOverUI(int pointerId) { return S().overUI && S().overUI(pointerId); }

int Input::QueuedEventCount() { return static_cast<int>(S().queue.size()); }
// Counts since the start or the last Reset. Moves merged into a queued one are not included.
int Input::DroppedEventCount() { return S().dropped; }

}  // namespace vc
