/*
 * Turns a JSON text into a time-sorted list of events and plays them into Input as the caller's
 * clock advances. Parse accepts the whole list or nothing, so FeedUntil can rely on known key
 * names, finite times and ranges already checked. FeedUntil walks the list with one cursor, and a
 * tap that has to wait keeps the cursor in place and holds back what follows. The release of a tap
 * is not a list entry: it is kept as pending state and sent by a later call.
 */
#include "app/desktop/InputScript.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {
constexpr size_t kMaxEvents = 1'000'000;  // a script larger than this is a mistake, not a test

// The finite test matters beyond the message: a NaN would slip through range checks such as x < 0
// || x > 1 and would break the ordering the sort needs. On failure out is left untouched.
bool ReadNumber(const Json& e, const char* name, double& out, std::string& error, size_t index) {
  auto it = e.find(name);
  if (it == e.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
    error = "event " + std::to_string(index) + ": \"" + name + "\" must be a number";
    return false;
  }
  out = it->get<double>();
  return true;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  std::string reason;
  std::optional<Json> parsed = ParseJson(text, reason);
  if (!parsed) {
    error = "not valid JSON: " + reason;
    return std::nullopt;
  }
  const Json& j = *parsed;
  if (!j.is_array()) {
    error = "expected a JSON list of events";
    return std::nullopt;
  }
  if (j.size() > kMaxEvents) {
    error = "too many events";
    return std::nullopt;
  }
  InputScript script;
  // Indexes in error messages count from 0 in file order, since sorting comes only after the loop.
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    if (!e.is_object()) {
      error = "event " + std::to_string(i) + " is not an object";
      return std::nullopt;
    }
    ScriptedInputEvent ev;
    if (!ReadNumber(e, "t", ev.time, error, i)) return std::nullopt;
    if (ev.time < 0) {
      error = "event " + std::to_string(i) + ": \"t\" must be >= 0";
      return std::nullopt;
    }
    std::string type = e.contains("type") && e["type"].is_string() ? e["type"].get<std::string>() : "";
    if (type == "down") ev.kind = ScriptedInputEvent::Kind::Down;
    else if (type == "move") ev.kind = ScriptedInputEvent::Kind::Move;
    else if (type == "up") ev.kind = ScriptedInputEvent::Kind::Up;
    else if (type == "cancel") ev.kind = ScriptedInputEvent::Kind::Cancel;
    else if (type == "key") ev.kind = ScriptedInputEvent::Kind::Key;
    else if (type == "tap") ev.kind = ScriptedInputEvent::Kind::Tap;
    else {
      error = "event " + std::to_string(i) + ": \"type\" must be down, move, up, cancel, key or tap";
      return std::nullopt;
    }
    if (ev.kind == ScriptedInputEvent::Kind::Tap) {
      if (!e.contains("button") || !e["button"].is_string() || e["button"].get<std::string>().empty()) {
        error = "event " + std::to_string(i) + ": a tap needs \"button\", the name of a UI element";
        return std::nullopt;
      }
      ev.button = e["button"].get<std::string>();
      if (e.contains("timeout")) {
        if (!ReadNumber(e, "timeout", ev.timeout, error, i)) return std::nullopt;
        if (ev.timeout < 0 || ev.timeout > 3600) {
          error = "event " + std::to_string(i) + ": \"timeout\" must be seconds in [0, 3600]";
          return std::nullopt;
        }
      }
      if (e.contains("finger")) {
        // The range is tested as long long before narrowing to int, so a huge value cannot wrap
        // into 0 to 31. A number written as 1.0 is refused too, as it is not stored as an integer.
        if (!e["finger"].is_number_integer() || e["finger"].get<long long>() < 0 || e["finger"].get<long long>() > 31) {
          error = "event " + std::to_string(i) + ": \"finger\" must be a whole number in [0, 31]";
          return std::nullopt;
        }
        ev.finger = e["finger"].get<int>();
      }
    } else if (ev.kind == ScriptedInputEvent::Kind::Key) {
      if (!e.contains("key") || !e["key"].is_string()) {
        error = "event " + std::to_string(i) + ": a key event needs \"key\"";
        return std::nullopt;
      }
      ev.key = e["key"].get<std::string>();
      // FeedUntil dereferences the result of this same lookup without a test, so an unknown name
      // has to stop here.
      if (!KeyCodeFromName(ev.key)) {
        error = "event " + std::to_string(i) + ": unknown key \"" + ev.key + "\"";
        return std::nullopt;
      }
      // Only a literal false makes this a release; a missing "down", or a non-boolean such as 0,
      // counts as a press.
      ev.keyDown = !e.contains("down") || !e["down"].is_boolean() || e["down"].get<bool>();
    } else {
      double x, y;
      if (!ReadNumber(e, "x", x, error, i) || !ReadNumber(e, "y", y, error, i)) return std::nullopt;
      if (x < 0 || x > 1 || y < 0 || y > 1) {
        error = "event " + std::to_string(i) + ": x and y are normalised, in [0, 1]";
        return std::nullopt;
      }
      ev.x = static_cast<float>(x);
      ev.y = static_cast<float>(y);
      if (e.contains("finger")) {
        if (!e["finger"].is_number_integer() || e["finger"].get<long long>() < 0 || e["finger"].get<long long>() > 31) {
          error = "event " + std::to_string(i) + ": \"finger\" must be a whole number in [0, 31]";
          return std::nullopt;
        }
        ev.finger = e["finger"].get<int>();
      }
    }
    script.events_.push_back(std::move(ev));
  }
  // Stable: events at the same time keep their file order.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.time < b.time; });
  return script;
}

void InputScript::FeedUntil(double now, int screenWidth, int screenHeight) {
  // Runs once per call, before the events, so a tap's down and up land in separate calls even when
  // now jumps far ahead. The 1e-9 absorbs rounding in a clock built by adding up steps.
  if (pendingUp_ && upTime_ <= now + 1e-9) {
    Input::FeedTouchUp(upFinger_, Vector2(upX_, upY_));
    pendingUp_ = false;
  }
  // Stopping at the first event not yet due is enough because Parse sorted the list by time.
  while (next_ < events_.size() && events_[next_].time + delay_ <= now + 1e-9) {
    const ScriptedInputEvent& e = events_[next_];
    if (e.kind == ScriptedInputEvent::Kind::Tap) {
      // Leaves the cursor on this tap, to be retried on the next call. Other kinds of event are
      // not held back by a pending release.
      if (pendingUp_) return;  // one finger at a time: the last tap lifts first
      std::optional<Vector2> centre = locator_ ? locator_(e.button, screenWidth, screenHeight) : std::nullopt;
      const double waited = now - (e.time + delay_);
      if (!centre) {
        // Without a locator the centre is always empty, so the tap runs through its timeout and
        // then counts as missed.
        if (waited < e.timeout) return;  // not on screen yet: the script waits for it
        Debug::LogError("InputScript: nessun elemento \"" + e.button + "\" sullo schermo");
        ++missed_;
        ++next_;
        continue;
      }
      // Shifts all later events by the wait: a tap set for 2.0 and found at 3.5 adds 1.5, so an
      // event at 2.5 falls due at 4.0. The max drops the tiny negative wait that the 1e-9 slack
      // allows.
      delay_ += std::max(0.0, waited);
      ++next_;
      Debug::Log("InputScript: tocco \"" + e.button + "\" a " + std::to_string(static_cast<int>(centre->x)) + "," +
                 std::to_string(static_cast<int>(centre->y)) + " dopo " + std::to_string(now) + " s");
      Input::FeedTouchDown(e.finger, *centre);
      pendingUp_ = true;
      upTime_ = now + 0.1;
      // Finger and position are stored so that the release lands where the touch began, even if
      // the element has moved by then.
      upFinger_ = e.finger;
      upX_ = centre->x;
      upY_ = centre->y;
      continue;
    }
    ++next_;
    Vector2 pixel(e.x * static_cast<float>(screenWidth), e.y * static_cast<float>(screenHeight));
    switch (e.kind) {
      case ScriptedInputEvent::Kind::Down: Input::FeedTouchDown(e.finger, pixel); break;
      case ScriptedInputEvent::Kind::Move: Input::FeedTouchMove(e.finger, pixel); break;
      case ScriptedInputEvent::Kind::Up: Input::FeedTouchUp(e.finger, pixel); break;
      case ScriptedInputEvent::Kind::Cancel: Input::FeedTouchCancel(e.finger); break;
      case ScriptedInputEvent::Kind::Key: Input::FeedKey(*KeyCodeFromName(e.key), e.keyDown); break;
      // Taps were handled above and never get here; the case only completes the switch.
      case ScriptedInputEvent::Kind::Tap: break;
    }
  }
}

}  // namespace vc
