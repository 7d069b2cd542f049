/*
 * Runs coroutines for components. Start runs a routine up to its first wait, Tick resumes it once
 * that wait is over, and the stop calls only flag entries. Compact destroys flagged entries, but
 * does nothing while ticking_ is above zero, so a routine can stop itself or start others as it
 * runs.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace vc {
namespace {
using Kind = Routine::WaitKind;

// Follows the child links to the innermost routine, whose wait decides and which is resumed in
// place of the root.
Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool WaitOver(Routine::promise_type& p) {
  if (p.wait == Kind::None) return true;
  // Checked before the kind of wait, so a time or condition that is already met still holds: with
  // afterFrame 10, frame 11 is the first to pass.
  if (Time::FrameCount() <= p.afterFrame) return false;
  switch (p.wait) {
    case Kind::Frame: return true;
    case Kind::GameTime: return Time::GetTime() >= p.until;
    case Kind::RealTime: return Time::RealtimeSinceStartup() >= p.until;
    case Kind::Condition: return !p.condition || p.condition();
    case Kind::None: return true;
  }
  return true;
}
}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner || !owner->IsActiveAndEnabled()) {
    Debug::LogWarning("Routine: cannot start a routine on an inactive or disabled component");
    return {};
  }
  uint64_t id = nextId_++;
  entries_.push_back(Entry{id, routine.Release(), owner, Ref<Component>(owner)});
  // Run up to the first wait now. Index, not reference: Resume may start more routines.
  size_t index = entries_.size() - 1;
  if (!Resume(entries_[index])) {
    // A routine that ended in its first run is flagged here, yet its handle is still returned;
    // IsRunning gives false for it.
    for (auto& e : entries_)
      if (e.id == id) e.stopped = true;
  }
  Compact();
  return RoutineHandle{id};
}

bool RoutineScheduler::Resume(Entry& entry) {
  if (entry.stopped) return false;
  // An owner that no longer resolves ends the routine. Whether the owner is enabled is tested in
  // Start, not here.
  if (!entry.owner.Get()) return false;
  Routine::Handle leaf = Leaf(entry.root);
  if (!WaitOver(leaf.promise())) return true;
  // Cleared before the resume, because clearing afterwards would wipe a wait set while the routine
  // runs.
  leaf.promise().wait = Kind::None;
  leaf.promise().condition = nullptr;
  uint64_t id = entry.id;
  Routine::Handle root = entry.root;
  entry.running = true;
  ++ticking_;
  leaf.resume();
  --ticking_;
  // `entry` may have moved if the routine started others; find it again.
  for (auto& e : entries_)
    if (e.id == id) {
      e.running = false;
      // The root decides, not the leaf: a finished child leaves the routine alive.
      return !e.stopped && !root.done();
    }
  return false;
}

void RoutineScheduler::Tick() {
  ++ticking_;
  // Routines started during this pass land beyond n. They already ran once in Start and get their
  // next turn in the next Tick.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    if (entries_[i].stopped) continue;
    if (!Resume(entries_[i])) entries_[i].stopped = true;
  }
  --ticking_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (ticking_) return;
  auto dead = [](const Entry& e) { return e.stopped && !e.running; };
  for (auto& e : entries_)
    if (dead(e) && e.root) {
      // Erasing an entry would not free its coroutine frame, so the frame is destroyed first.
      e.root.destroy();
      e.root = {};
    }
  std::erase_if(entries_, dead);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e.id == handle.id) e.stopped = true;
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.ownerPtr == owner) e.stopped = true;
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (auto& e : entries_)
    if (e.id == handle.id) return !e.stopped;
  return false;
}

int RoutineScheduler::Count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e.stopped = true;
  int saved = ticking_;
  ticking_ = 0;
  for (auto& e : entries_) e.running = false;
  Compact();
  ticking_ = saved;
}

}  // namespace vc
