// A scripted input file for headless runs: a JSON list of timed events fed
// through the real input path, e.g.
//   [{"t": 0.5, "type": "down", "finger": 0, "x": 0.5, "y": 0.3},
//    {"t": 0.6, "type": "up",   "finger": 0, "x": 0.5, "y": 0.3},
//    {"t": 1.0, "type": "key",  "key": "space", "down": true}]
// "t" is seconds since the start of the run (real time); x and y are
// normalised screen positions (0,0 bottom left, 1,1 top right); "type" is
// "down", "move", "up", "cancel" or "key".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vc {

struct ScriptedInputEvent {
  enum class Kind { Down, Move, Up, Cancel, Key };
  double time = 0;
  Kind kind = Kind::Down;
  int finger = 0;
  float x = 0, y = 0;
  std::string key;
  bool keyDown = true;
};

class InputScript {
 public:
  // Parses and validates; on error returns nullopt and sets `error`.
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);
  // Feeds every event due by `now` (seconds) into the engine's input.
  void FeedUntil(double now, int screenWidth, int screenHeight);
  bool Done() const { return next_ >= events_.size(); }
  int Fed() const { return static_cast<int>(next_); }  // events fed so far
  const std::vector<ScriptedInputEvent>& Events() const { return events_; }

 private:
  std::vector<ScriptedInputEvent> events_;
  size_t next_ = 0;
};

}  // namespace vc
