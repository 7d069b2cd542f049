#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <exception>

namespace vc {

co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  p.finished = true;
  if (p.parent) {
    auto& pp = p.parent.promise();
    pp.child = {};
    pp.wait = WaitKind::None;
    return p.parent;  // the awaiting routine goes on at once
  }
  return co::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine: uncaught exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine: uncaught exception");
  }
}

co::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = WaitKind::GameTime;
  until = Time::GetTime() + w.seconds;
  afterFrame = Time::FrameCount();
  return {};
}

co::suspend_always Routine::promise_type::await_transform(WaitRealtime w) {
  wait = WaitKind::RealTime;
  until = Time::RealtimeSinceStartup() + w.seconds;
  afterFrame = Time::FrameCount();
  return {};
}

co::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  afterFrame = Time::FrameCount();
  return {};
}

co::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Condition;
  condition = std::move(w.condition);
  afterFrame = Time::FrameCount();
  return {};
}

co::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle c = child.handle_;
  c.promise().parent = parent;
  parent.promise().child = c;
  parent.promise().wait = WaitKind::None;
  return c;  // start the child now, as if called
}

}  // namespace vc
