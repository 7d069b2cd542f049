// The frame loop. A backend (window, browser, headless runner) calls Frame()
// once per displayed frame with the real seconds since the previous one. One
// frame runs, in order:
//   time → frame-begin hooks (input) → pending Starts → fixed steps
//   (FixedUpdate, then fixed-step hooks such as physics triggers) → Update →
//   routines → LateUpdate → render hook → deferred destruction → scene load.
// The engine owns every GameObject through the hierarchy of root objects.
#pragma once

#include "engine/EventList.h"

#include <functional>
#include <vector>

namespace vc {

class Object;
class GameObject;
class Component;
class RoutineScheduler;

class Engine {
 public:
  // `wallSeconds`: the wall clock's own step when the backend capped the frame's
  // (Time::RealtimeSinceStartup follows it); < 0: the same as the frame's.
  static void Frame(double realDeltaSeconds, double wallSeconds = -1);

  // The renderer draws here, after LateUpdate.
  static void SetRenderHook(std::function<void()> hook);
  // Hooks for engine systems: at the start of a frame (input) and after each
  // fixed step's FixedUpdate calls (physics contacts).
  static EventList<>& FrameBeginHooks();
  static EventList<>& FixedStepHooks();

  // Destroys every object and resets time, routines and scene state (tests).
  static void ResetForTests();
  // The end of a run: every object, its components and the suspended routines are freed while the
  // platform (GL context, audio device) still stands, so their resources go back in order.
  static void Shutdown();

  // Root objects in creation order (the loaded scene and the kept objects).
  static const std::vector<GameObject*>& Roots();
  static int ObjectCount();  // live GameObjects
  static bool InFrame();

  // Deletes an object now (OnDisable/OnDestroy run), outside the frame's
  // deferred queue. Scene unloading uses it.
  static void DestroyImmediate(Object* object);
  static void DestroyLater(Object* object, float delaySeconds);
  // Deletes what was destroyed outside a frame (set-up code, tests).
  static void FlushDestroyed();

  static RoutineScheduler& Routines();

 private:
  friend class GameObject;
  friend struct EngineAccess;
  friend class Component;
  friend class Transform;
  static void AddRoot(GameObject* go);
  static void RemoveRoot(GameObject* go);
  static void ObjectCreated();
  static void ObjectDeleted();
  static void RegisterTicks(Component* c);
  static void UnregisterTicks(Component* c);
  static void ScheduleStart(Component* c);
  static void StartComponent(Component* c);
  static void ScheduleDestroy(Object* o);
  static void ProcessDestroyQueue();
  static void DeleteGameObject(GameObject* go);
  static void DeleteComponent(Component* c);
};

}  // namespace vc
