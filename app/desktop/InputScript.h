// A scripted input file for headless runs: a JSON list of timed events fed
// through the real input path, e.g.
//   [{"t": 0.5, "type": "down", "finger": 0, "x": 0.5, "y": 0.3},
//    {"t": 0.6, "type": "up",   "finger": 0, "x": 0.5, "y": 0.3},
//    {"t": 1.0, "type": "key",  "key": "space", "down": true}]
// "t" is seconds since the start of the run (real time); x and y are
// normalised screen positions (0,0 bottom left, 1,1 top right); "type" is
// "down", "move", "up", "cancel", "key" or "tap".
//
// A tap on a named UI element, e.g. {"t": 2.0, "type": "tap", "button": "Story"}:
// at that time the active object of that name is found on screen and touched
// at its rectangle's centre (down, then up 0.1 s later), as a finger would.
// While no such object is on screen, or something else lies over its centre,
// or the menus' touches are off (screens changing), or its button takes no
// touches, the script waits for it (everything after
// it waits too, keeping its spacing) for up to "timeout" seconds (default 10),
// then logs the miss and goes on.
#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace vc {

struct ScriptedInputEvent {
  enum class Kind { Down, Move, Up, Cancel, Key, Tap };
  double time = 0;
  Kind kind = Kind::Down;
  int finger = 0;
  float x = 0, y = 0;
  std::string key;
  bool keyDown = true;
  std::string button;     // Tap: the object's name
  double timeout = 10.0;  // Tap: seconds to wait for the object
};

class InputScript {
 public:
  // Parses and validates; on error returns nullopt and sets `error`.
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);
  // Feeds every event due by `now` (seconds) into the engine's input.
  // Taps on named elements look them up on screen at that moment.
  void FeedUntil(double now, int screenWidth, int screenHeight);
  bool Done() const { return next_ >= events_.size() && !pendingUp_; }
  int MissedTaps() const { return missed_; }  // named elements never found
  int Fed() const { return static_cast<int>(next_); }  // events fed so far
  const std::vector<ScriptedInputEvent>& Events() const { return events_; }
  // Finds a named element's centre on screen for the taps (none: every tap on a name is missed).
  using Locator = std::optional<Vector2> (*)(const std::string& name, int screenWidth, int screenHeight);
  void SetLocator(Locator locator) { locator_ = locator; }

 private:
  std::vector<ScriptedInputEvent> events_;
  size_t next_ = 0;
  double delay_ = 0;  // seconds every later event is put off by the taps that waited
  bool pendingUp_ = false;
  double upTime_ = 0;
  int upFinger_ = 0;
  float upX_ = 0, upY_ = 0;
  int missed_ = 0;
  Locator locator_ = nullptr;
};

}  // namespace vc
