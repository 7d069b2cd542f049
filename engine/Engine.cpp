/*
 * Drives the game one frame at a time and carries out the deletion of objects and components. All
 * of it works on one shared EngineState: the root objects, the lists of components to tick, and
 * the queues of components to start and objects to destroy. Within a frame, pending starts run
 * first, then fixed steps, updates, routines, late updates and the render hook; queued deletions
 * come last, so pointers held by the lists stay usable during the walks. Deletion marks a thing as
 * dying, takes it out of the lists, and calls OnDisable before OnDestroy.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vc {
struct EngineAccess {
  static void Start(Component* c) { Engine::StartComponent(c); }
};

namespace {
// Per-frame lists hold only components that override the hook. Removal
// leaves a hole (null) that is compacted after the frame, so lists can change
// while they are walked.
struct TickList {
  std::vector<Component*> items;
  bool holes = false;
  void Add(Component* c) { items.push_back(c); }
  // Erasing here would shift later items under Walk's index and make it skip one.
  void Remove(Component* c) {
    auto it = std::find(items.begin(), items.end(), c);
    if (it != items.end()) {
      *it = nullptr;
      holes = true;
    }
  }
  void Compact() {
    if (!holes) return;
    std::erase(items, nullptr);
    holes = false;
  }
};

// The Ref lets the target die before its time; the entry is then simply dropped.
struct Delayed {
  Ref<Object> target;
  double at;
};

struct EngineState {
  std::vector<GameObject*> roots;
  TickList update, late, fixed;
  std::vector<Ref<Component>> pendingStart;
  std::vector<Ref<Object>> pendingDestroy;
  std::vector<Delayed> delayed;
  std::function<void()> renderHook;
  EventList<> frameBegin, fixedStep;
  RoutineScheduler routines;
  // Seconds of frame time not yet used up by fixed steps; carried over between frames.
  double fixedAccumulator = 0;
  int objectCount = 0;
  bool inFrame = false;
};
// Built on first use, so it is ready even for callers that run during static initialisation.
EngineState& S() {
  static EngineState s;
  return s;
}

constexpr int kMaxFixedStepsPerFrame = 8;

void FlushStarts() {
  auto& s = S();
  // Start may add components that need Start too: loop until none are left.
  for (int guard = 0; guard < 16 && !s.pendingStart.empty(); ++guard) {
    // Start may queue more components, so the batch is moved out before it is walked. After 16
    // rounds the rest wait for the next flush.
    auto batch = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      // A component that is inactive by now leaves the queue unstarted and needs another
      // ScheduleStart to be picked up here.
      if (c && c->IsActiveAndEnabled() && !c->IsDestroyed()) EngineAccess::Start(c);
    }
  }
}

// The count is taken up front, so components added by a hook wait for the next walk. Items are
// read by index because such an addition may reallocate the vector. Compact must not run during a
// walk: the count would then overrun the list.
void Walk(TickList& list, void (Component::*hook)()) {
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (c && !c->IsDestroyed()) (c->*hook)();
  }
}
}  // namespace

void Engine::Frame(double realDeltaSeconds, double wallSeconds) {
  auto& s = S();
  s.inFrame = true;
  Time::BeginFrame(realDeltaSeconds, wallSeconds);
  Input::BeginFrame();
  s.frameBegin.Invoke();
  FlushStarts();

  s.fixedAccumulator += Time::DeltaTime();
  const double step = Time::FixedDeltaTime();
  int steps = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 stays for the next frame.
  while (s.fixedAccumulator >= step && steps < kMaxFixedStepsPerFrame) {
    Time::BeginFixedStep();
    Walk(s.fixed, &Component::FixedUpdate);
    s.fixedStep.Invoke();
    Time::EndFixedStep();
    s.fixedAccumulator -= step;
    ++steps;
  }
  // Drops whole steps that the cap left over, so a slow frame doesn't burden the following ones:
  // with 0.25 accumulated and a step of 0.02, eight steps leave 0.09, and only 0.01 is kept.
  if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = std::fmod(s.fixedAccumulator, step);

  // Catches components queued during the fixed steps, so they start before their first Update.
  FlushStarts();
  Walk(s.update, &Component::Update);
  s.routines.Tick();
  Walk(s.late, &Component::LateUpdate);
  if (s.renderHook) s.renderHook();

  ProcessDestroyQueue();
  SceneManager::ProcessPendingLoad();
  s.update.Compact();
  s.late.Compact();
  s.fixed.Compact();
  s.inFrame = false;
}

bool Engine::InFrame() { return S().inFrame; }

void Engine::StartComponent(Component* c) {
  if (c->started_) return;
  // Set before the call, so a duplicate queue entry or a nested call cannot start it twice.
  c->started_ = true;
  c->Start();
}

void Engine::SetRenderHook(std::function<void()> hook) { S().renderHook = std::move(hook); }
EventList<>& Engine::FrameBeginHooks() { return S().frameBegin; }
EventList<>& Engine::FixedStepHooks() { return S().fixedStep; }
RoutineScheduler& Engine::Routines() { return S().routines; }
const std::vector<GameObject*>& Engine::Roots() { return S().roots; }
int Engine::ObjectCount() { return S().objectCount; }

void Engine::AddRoot(GameObject* go) { S().roots.push_back(go); }
void Engine::RemoveRoot(GameObject* go) {
  // Search from the back: teardown and recent objects are removed last-first.
  auto& r = S().roots;
  auto it = std::find(r.rbegin(), r.rend(), go);
  // A reverse iterator's base is one past its element, hence the next: removing B from A, B, C,
  // it.base() is C and next(it).base() is B.
  if (it != r.rend()) r.erase(std::next(it).base());
}
void Engine::ObjectCreated() { ++S().objectCount; }
void Engine::ObjectDeleted() { --S().objectCount; }

// Add does not check for duplicates: registering twice without unregistering would run the hooks
// twice per frame.
void Engine::RegisterTicks(Component* c) {
  auto& s = S();
  if (c->ticks_ & Component::kTickUpdate) s.update.Add(c);
  if (c->ticks_ & Component::kTickLate) s.late.Add(c);
  if (c->ticks_ & Component::kTickFixed) s.fixed.Add(c);
}

void Engine::UnregisterTicks(Component* c) {
  auto& s = S();
  if (c->ticks_ & Component::kTickUpdate) s.update.Remove(c);
  if (c->ticks_ & Component::kTickLate) s.late.Remove(c);
  if (c->ticks_ & Component::kTickFixed) s.fixed.Remove(c);
}

void Engine::ScheduleStart(Component* c) { S().pendingStart.emplace_back(c); }

void Engine::ScheduleDestroy(Object* o) {
  // Always deferred, also outside a frame: the caller may be inside one of the
  // object's own hooks. The next frame's end (or FlushDestroyed) deletes it.
  S().pendingDestroy.emplace_back(o);
}

void Engine::FlushDestroyed() {
  // During a frame this does nothing; the end of the frame drains the queue.
  if (!S().inFrame) ProcessDestroyQueue();
}

void Engine::DestroyLater(Object* o, float delaySeconds) {
  S().delayed.push_back({Ref<Object>(o), Time::GetTime() + delaySeconds});
}

void Engine::ProcessDestroyQueue() {
  auto& s = S();
  double now = Time::GetTime();
  for (size_t i = 0; i < s.delayed.size();) {
    if (!s.delayed[i].target) {
      s.delayed.erase(s.delayed.begin() + static_cast<long>(i));
    } else if (s.delayed[i].at <= now) {
      Object* o = s.delayed[i].target.Get();
      // The entry goes before Destroy is called, and i stays put because the next entry has moved
      // into its place.
      s.delayed.erase(s.delayed.begin() + static_cast<long>(i));
      Object::Destroy(o);
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more objects: drain until empty.
  for (int guard = 0; guard < 64 && !s.pendingDestroy.empty(); ++guard) {
    auto batch = std::move(s.pendingDestroy);
    s.pendingDestroy.clear();
    // A Ref comes back null when an earlier deletion in the batch already took its object, such as
    // a component whose GameObject went first.
    for (auto& ref : batch)
      if (Object* o = ref.Get()) DestroyImmediate(o);
  }
}

void Engine::DestroyImmediate(Object* o) {
  if (!o) return;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    DeleteGameObject(go);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject");
      return;
    }
    DeleteComponent(c);
  }
}

void Engine::DeleteComponent(Component* c) {
  GameObject* go = c->GetGameObject();
  c->MarkDestroyPending();
  if (c->live_) {
    c->live_ = false;
    UnregisterTicks(c);
    S().routines.StopAll(c);
    c->OnDisable();
  }
  // A component that never awoke gets no OnDestroy.
  if (c->awoken_ && !c->destroyedCalled_) {
    c->destroyedCalled_ = true;
    c->OnDestroy();
  }
  go->RemoveComponent(c);
}

void Engine::DeleteGameObject(GameObject* go) {
  // Disable the whole subtree first, then OnDestroy, then delete bottom-up,
  // so OnDestroy handlers still see their siblings.
  std::vector<GameObject*> subtree;
  // Parents enter the subtree before their descendants, which the reversed deletion below relies
  // on. For A with children B and C, and D under B, the order is A, C, B, D, so D goes first and A
  // last.
  std::vector<Transform*> stack{go->GetTransform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(t->GetGameObject());
    for (Transform* c : t->Children()) stack.push_back(c);
  }
  for (GameObject* g : subtree) {
    g->MarkDestroyPending();
    for (auto& c : g->components_) {
      c->MarkDestroyPending();
      if (c->live_) {
        c->live_ = false;
        UnregisterTicks(c.get());
        S().routines.StopAll(c.get());
        c->OnDisable();
      }
    }
  }
  // Indexed, with the size read afresh each time, because OnDestroy may add components to the
  // object.
  for (GameObject* g : subtree)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_ && !c->destroyedCalled_) {
        c->destroyedCalled_ = true;
        c->OnDestroy();
      }
    }
  Transform* t = go->GetTransform();
  if (t->Parent())
    t->Detach();
  else
    RemoveRoot(go);
  // Children were detached implicitly: delete leaves first.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    (*it)->GetTransform()->children_.clear();
    (*it)->GetTransform()->parent_ = nullptr;
    delete *it;
  }
}

// Objects go first because their hooks may still queue work, which the clears below then discard.
// The frameBegin and fixedStep subscriptions are kept, so a hook added only once, like
// DurableWriter's, goes on working.
void Engine::ResetForTests() {
  auto& s = S();
  bool wasInFrame = s.inFrame;
  s.inFrame = false;
  while (!s.roots.empty()) DeleteGameObject(s.roots.back());
  s.routines.Clear();
  s.pendingStart.clear();
  s.pendingDestroy.clear();
  s.delayed.clear();
  s.update = {};
  s.late = {};
  s.fixed = {};
  s.renderHook = nullptr;
  s.fixedAccumulator = 0;
  s.inFrame = wasInFrame;
  Time::Reset();
  Input::Reset();
  SceneManager::ResetForTests();
}

void Engine::Shutdown() { ResetForTests(); }

}  // namespace vc
