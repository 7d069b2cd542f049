// PhysicsWorld: the engine-internal store behind Physics. It owns one entry
// per registered collider (shape, bounds and the Y buckets it sits in), a
// record per watched Transform (Transform::MarkDirty reports moves here), the
// queue of colliders to refresh before the next query, and the current
// trigger contacts. Game code uses Physics, never this.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Physics.h"

#include <cstdint>
#include <vector>

namespace vc {

class Collider;
class Transform;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  // Called by Transform when the world matrix of a watched transform changes.
  static void TransformMoved(int32_t watchSlot);

  void Add(Collider* c);
  // Ends its trigger contacts with exit events unless notify is false (the
  // collider is being deleted and can no longer be handed to hooks).
  void Remove(Collider* c, bool notify = true);
  void ShapeChanged(Collider* c);
  void TriggerChanged(Collider* c);

  int OverlapSphere(const Vector3& center, float radius, Collider** results, int maxResults, int layerMask,
                    QueryTriggers triggers);
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask,
               QueryTriggers triggers);
  void UpdateTriggers();
  int Count() const { return count_; }

 private:
  struct Entry {
    Collider* collider = nullptr;  // null: a free slot
    ColliderShape shape;
    Bounds bounds;
    int lo = 0, hi = -1;  // buckets it is listed in (none while hi < lo)
    bool oversize = false;
    bool queued = false;
    uint32_t stamp = 0;  // last query that visited it (dedupes multi-bucket entries)
    int watch = -1;
  };
  struct WatchedTransform {
    Transform* transform = nullptr;
    std::vector<int> entries;
  };
  struct Contact {
    int a, b;
    Ref<Collider> ca, cb;
  };

  void Sync();
  void Queue(int index);
  void Refresh(int index);
  void Unlist(int index);
  void List(int index);
  std::vector<int>* Bucket(int b);  // null outside the covered slabs
  bool Accepts(const Entry& e, int layerMask, QueryTriggers triggers) const;
  int WatchTransform(Transform* t, int entry);
  void UnwatchTransform(int watch, int entry);
  template <typename F>
  void ForEachCandidate(float minY, float maxY, F&& visit);
  static void Send(const Contact& contact, bool enter);

  std::vector<Entry> entries_;
  std::vector<int> freeEntries_;
  std::vector<WatchedTransform> watches_;
  std::vector<int> freeWatches_;
  std::vector<std::vector<int>> buckets_;  // slab minBucket_ + i, dense
  std::vector<int> oversize_;
  std::vector<int> queue_;
  std::vector<int> triggers_;
  std::vector<uint64_t> contacts_, nextContacts_;  // sorted pair keys of entry indices
  std::vector<Contact> enters_, exits_;
  int minBucket_ = 0, maxBucket_ = -1;  // the slabs buckets_ covers
  int count_ = 0;
  uint32_t stamp_ = 0;
  bool hookInstalled_ = false;
  bool updatingTriggers_ = false;
};

}  // namespace vc
