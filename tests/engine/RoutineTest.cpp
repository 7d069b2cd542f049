/*
 * Checks when coroutines started on a component begin, resume and stop, and how event lists behave
 * when changed during a call. Runner's routines write to a log or counter, and the tests advance
 * the engine frame by frame and compare what was written. A routine runs at once up to its first
 * wait, so some entries appear before any frame. The event list tests need no engine and stand
 * alone.
 */
#include "engine/Engine.h"
#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

// Entries carry the frame number where timing matters, so "game@8" means the wait ended in frame
// 8.
class Runner : public Component {
 public:
  std::vector<std::string> log;
  int frames = 0;
  bool flag = false;

  Routine WaitGame(float s) {
    log.push_back("begin");
    co_await WaitSeconds{s};
    log.push_back("game@" + std::to_string(Time::FrameCount()));
  }
  Routine WaitReal(float s) {
    co_await WaitRealtime{s};
    log.push_back("real@" + std::to_string(Time::FrameCount()));
  }
  // Never ends by itself. Counting comes before the wait, so frames is already 1 when StartRoutine
  // returns.
  Routine EveryFrame() {
    for (;;) {
      ++frames;
      co_await NextFrame{};
    }
  }
  Routine UntilFlag() {
    // The lambda reads flag through this, so the condition sees changes made after the routine
    // started.
    co_await WaitUntil{[this] { return flag; }};
    log.push_back("flag");
  }
  Routine Inner() {
    log.push_back("inner-start");
    co_await NextFrame{};
    log.push_back("inner-end");
  }
  // Resumes in the same frame in which Inner ends; awaiting a routine costs no extra frame.
  Routine Outer() {
    log.push_back("outer-start");
    co_await Inner();
    log.push_back("outer-end");
  }
  Routine StopsItself() {
    log.push_back("self");
    // Stops the routine that is running right now. It carries on to its next wait and is then
    // never resumed, so its frame must not be freed under it here.
    StopAllRoutines();
    co_await NextFrame{};
    log.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    runner = GameObject::Create("r")->AddComponent<Runner>();
  }
  void TearDown() override { Engine::ResetForTests(); }
  Runner* runner = nullptr;
  // The default step of 0.1 s sets the frame numbers expected below.
  static void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
};

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitGoesOn) {
  Time::SetTimeScale(0);
  runner->StartRoutine(runner->WaitGame(0.25f));
  runner->StartRoutine(runner->WaitReal(0.25f));
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
  Frames(5);
  // Real time passes 0.25 s in the third frame (0.1, 0.2, 0.3), while game time has not moved at
  // all.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "real@3"}));
  Time::SetTimeScale(1);
  Frames(3);
  // Game time starts to grow only in frame 6, and 0.3 s is reached in frame 8.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "real@3", "game@8"}));
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastUntilTheNextFrame) {
  runner->StartRoutine(runner->WaitGame(0));
  runner->StartRoutine(runner->EveryFrame());
  EXPECT_EQ(runner->frames, 1);  // ran up to its first wait at once
  Frames(1);
  EXPECT_EQ(runner->log.back(), "game@1");
  EXPECT_EQ(runner->frames, 2);
  Frames(3);
  EXPECT_EQ(runner->frames, 5);
}

TEST_F(RoutineTest, ConditionAndNestedRoutines) {
  runner->StartRoutine(runner->UntilFlag());
  runner->StartRoutine(runner->Outer());
  EXPECT_EQ(runner->log, (std::vector<std::string>{"outer-start", "inner-start"}));
  Frames(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
  runner->flag = true;
  Frames(1);
  EXPECT_EQ(runner->log.back(), "flag");
  // Finished routines must leave the scheduler, including the awaited one.
  EXPECT_EQ(Engine::Routines().Count(), 0);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesAndStopHandlesWork) {
  RoutineHandle h = runner->StartRoutine(runner->EveryFrame());
  Frames(2);
  // One count at the start and one for each of the two frames.
  EXPECT_EQ(runner->frames, 3);
  runner->GetGameObject()->SetActive(false);
  Frames(3);
  EXPECT_EQ(runner->frames, 3);
  EXPECT_FALSE(Engine::Routines().IsRunning(h));
  runner->GetGameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(runner->frames, 3);  // not restarted by reactivation

  h = runner->StartRoutine(runner->EveryFrame());
  runner->StopRoutine(h);
  Frames(2);
  // The new start adds one count to 3; the stop then prevents any more.
  EXPECT_EQ(runner->frames, 4);
}

TEST_F(RoutineTest, DestroyedOwnerEndsRoutinesAndARoutineMayStopItself) {
  runner->StartRoutine(runner->StopsItself());
  Frames(2);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"self"}));
  runner->StartRoutine(runner->EveryFrame());
  Object::Destroy(runner->GetGameObject());
  Frames(2);
  EXPECT_EQ(Engine::Routines().Count(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefusedWithAWarning) {
  LogCapture log;
  runner->GetGameObject()->SetActive(false);
  // The refused start returns a handle that tests as false.
  EXPECT_FALSE(runner->StartRoutine(runner->EveryFrame()));
  EXPECT_TRUE(log.ContainsSubstring("inactive"));
}

TEST(EventListTest, RemovingACallbackDuringItsOwnEventDoesNotSkipTheNext) {
  EventList<int> ev;
  std::vector<std::string> calls;
  EventList<int>::Id first = 0;
  // first is captured by reference because the id is known only once Add has returned. Removing
  // the entry while it runs must neither shift the list past the second callback nor destroy the
  // running one.
  first = ev.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Remove(first);
  });
  ev.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
  // A callback added during Invoke waits for the next one: the late callback added in round 1
  // first runs in round 2, and the one added in round 2 does not run yet.
  ev.Add([&](int) { ev.Add([&](int v) { calls.push_back("late" + std::to_string(v)); }); });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2", "late2"}));
}

TEST(EventListTest, CountsOnlyCallbacksAddedAtRunTime) {
  EventList<> ev;
  ev.AddPersistent([] {});
  auto a = ev.Add([] {});
  ev.Add([] {});
  EXPECT_EQ(ev.RuntimeCount(), 2);
  EXPECT_EQ(ev.Count(), 3);
  ev.Remove(a);
  EXPECT_EQ(ev.RuntimeCount(), 1);
  // Persistent callbacks survive this, so Count stays at 1 while RuntimeCount drops to 0.
  ev.RemoveAllRuntime();
  EXPECT_EQ(ev.RuntimeCount(), 0);
  EXPECT_EQ(ev.Count(), 1);
}

}  // namespace
}  // namespace vc
