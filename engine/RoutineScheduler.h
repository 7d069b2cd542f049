// Runs the timed routines of components once per frame, after Update.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace vc {

class Component;

class RoutineScheduler {
 public:
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  void Tick();
  void Clear();
  int Count() const;
  bool IsRunning(RoutineHandle handle) const;

 private:
  struct Entry {
    uint64_t id;
    Routine::Handle root;
    const Component* ownerPtr;
    Ref<Component> owner;
    bool stopped = false;
    bool running = false;
  };
  bool Resume(Entry& e);  // resumes if its wait is over; false when the routine ended
  void Compact();

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int ticking_ = 0;
};

}  // namespace vc
