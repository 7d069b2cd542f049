// Timed routines: component member functions returning `Routine` that
// `co_await` a wait. The frame loop resumes them after Update:
//   co_await WaitSeconds{0.5f};   game time (stands still at time scale 0)
//   co_await WaitRealtime{1.0f};  real time
//   co_await NextFrame{};         the next frame
//   co_await WaitUntil{pred};     the first frame pred() is true
//   co_await OtherRoutine();      runs another routine to its end
// Every wait lasts at least until the next frame. A routine belongs to the
// component that started it and is stopped (its frame destroyed) when that
// component is disabled, deactivated or destroyed. Do not write coroutine
// lambdas that capture: their captures die before the body runs.
#pragma once

#include "engine/Coroutine.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace vc {

struct WaitSeconds {
  float seconds;
};
struct WaitRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  enum class WaitKind : uint8_t { None, GameTime, RealTime, Frame, Condition };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;          // seconds (game or real) for timed waits
    int64_t afterFrame = -1;   // resume only in a frame later than this
    std::function<bool()> condition;
    Handle parent;             // the routine awaiting this one
    Handle child;              // the routine this one awaits
    bool finished = false;
    bool startingChild = false;  // inside ChildAwaiter::await_suspend (plain-call resumption only)

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
#if VC_CO_SYMMETRIC_TRANSFER
      co::coroutine_handle<> await_suspend(Handle h) noexcept;
#else
      void await_suspend(Handle h) noexcept;
#endif
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    co::suspend_always await_transform(WaitSeconds w);
    co::suspend_always await_transform(WaitRealtime w);
    co::suspend_always await_transform(NextFrame);
    co::suspend_always await_transform(WaitUntil w);
    struct ChildAwaiter;
    ChildAwaiter await_transform(Routine&& child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  friend struct promise_type::ChildAwaiter;
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaiting another routine runs it at once, as if called, and resumes the
// awaiting routine when it ends.
struct Routine::promise_type::ChildAwaiter {
  Routine child;
  bool await_ready() noexcept { return !child.handle_ || child.handle_.done(); }
#if VC_CO_SYMMETRIC_TRANSFER
  co::coroutine_handle<> await_suspend(Handle parent) noexcept;
#else
  bool await_suspend(Handle parent) noexcept;  // false: the child ended at once, go on
#endif
  void await_resume() noexcept {}
};
inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return ChildAwaiter{std::move(child)};
}

// Identifies a started routine, for StopRoutine. 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace vc
