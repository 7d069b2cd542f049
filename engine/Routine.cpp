#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <exception>

namespace vc {

#if VC_CO_SYMMETRIC_TRANSFER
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
#else
void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  p.finished = true;
  Handle parent = p.parent;
  if (!parent) return;
  auto& pp = parent.promise();
  pp.child = {};
  pp.wait = WaitKind::None;
  // A child that ends while it is being started is picked up by its
  // ChildAwaiter; otherwise the awaiting routine goes on at once. Resuming it
  // may destroy this frame, so nothing here is touched afterwards.
  if (!pp.startingChild) parent.resume();
}
#endif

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

#if VC_CO_SYMMETRIC_TRANSFER
co::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle c = child.handle_;
  c.promise().parent = parent;
  parent.promise().child = c;
  parent.promise().wait = WaitKind::None;
  return c;  // start the child now, as if called
}
#else
bool Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
  Handle c = child.handle_;
  c.promise().parent = parent;
  parent.promise().child = c;
  parent.promise().wait = WaitKind::None;
  parent.promise().startingChild = true;
  c.resume();  // start the child now, as if called
  parent.promise().startingChild = false;
  return !c.promise().finished;
}
#endif

}  // namespace vc
