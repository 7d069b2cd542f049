/*
 * Finds the colliders touching a sphere, a ray or a trigger by sorting them into slabs of world
 * height. A collider has an entry, and the entry's index is what the slabs, the queue, the
 * transform watches and the contact keys store. A moved or reshaped collider is merely queued;
 * Sync recomputes its shape and slabs before the next query or trigger step. UpdateTriggers
 * compares the sorted contact pairs of this step with those of the last and sends the differences
 * as exits and enters. Hooks run during sending may add or remove colliders.
 */
#include "engine/PhysicsWorld.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace vc {
namespace {
constexpr float kMaxBucketValue = 1e8f;  // keeps floor(y / height) inside int

constexpr int64_t kMaxSlabs = 1 << 18;  // 2.6 million units of height

// Rounding down, not towards zero, keeps the slabs equally high on both sides of 0: y = 25 is in
// slab 2, y = -5 in slab -1.
int BucketOf(float y) {
  return static_cast<int>(std::clamp(std::floor(y / Physics::kBucketHeight), -kMaxBucketValue, kMaxBucketValue));
}

bool Finite(const Bounds& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
         std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

// The smaller index goes into the high half, so both orders of a pair give one key: Key(7, 3)
// equals Key(3, 7), from which KeyA reads 3 and KeyB reads 7.
uint64_t Key(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}
int KeyA(uint64_t k) { return static_cast<int>(k >> 32); }
int KeyB(uint64_t k) { return static_cast<int>(k & 0xffffffffu); }

// The last element fills the gap, so removal shifts nothing but does not keep the order.
void EraseValue(std::vector<int>& v, int value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) {
    *it = v.back();
    v.pop_back();
  }
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld world;
  return world;
}

void PhysicsWorld::TransformMoved(int32_t watchSlot) {
  PhysicsWorld& w = Get();
  // A negative slot marks a transform that no collider watches.
  if (watchSlot < 0 || static_cast<size_t>(watchSlot) >= w.watches_.size()) return;
  for (int e : w.watches_[static_cast<size_t>(watchSlot)].entries) w.Queue(e);
}

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
  if (c->physicsEntry_ >= 0) return;
  if (!hookInstalled_) {
    hookInstalled_ = true;
    Engine::FixedStepHooks().AddPersistent([] { Get().UpdateTriggers(); });
  }
  int index;
  if (!freeEntries_.empty()) {
    index = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    index = static_cast<int>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[static_cast<size_t>(index)];
  e = Entry{};
  e.collider = c;
  c->physicsEntry_ = index;
  e.watch = WatchTransform(c->GetTransform(), index);
  if (c->IsTrigger()) triggers_.push_back(index);
  ++count_;
  Queue(index);  // shape and buckets are computed at the next query
}

void PhysicsWorld::Remove(Collider* c, bool notify) {
  const int index = c->physicsEntry_;
  if (index < 0) return;
  Entry& e = entries_[static_cast<size_t>(index)];
  Unlist(index);
  // An index left in the queue would make the next Sync refresh an entry that has no collider.
  if (e.queued) EraseValue(queue_, index);
  UnwatchTransform(e.watch, index);
  EraseValue(triggers_, index);

  // Contacts end with the collider: both sides hear the exit now, while both still exist.
  std::vector<Contact> ended;
  for (size_t i = 0; i < contacts_.size();) {
    uint64_t k = contacts_[i];
    if (KeyA(k) == index || KeyB(k) == index) {
      Collider* a = entries_[static_cast<size_t>(KeyA(k))].collider;
      Collider* b = entries_[static_cast<size_t>(KeyB(k))].collider;
      ended.push_back({KeyA(k), KeyB(k), Ref<Collider>(a), Ref<Collider>(b)});
      // Erased in place rather than by swapping in the last one: UpdateTriggers needs contacts_
      // sorted for its merge and its binary search.
      contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Blanked only after Unlist and UnwatchTransform have read the slab range and watch slot, and
  // after the contacts have taken their Refs from it.
  e = Entry{};
  freeEntries_.push_back(index);
  c->physicsEntry_ = -1;
  --count_;
  // Sending comes last, with the entry already freed, because an exit hook may add or remove
  // colliders itself.
  if (notify)
    for (const Contact& contact : ended) Send(contact, false);
}

void PhysicsWorld::ShapeChanged(Collider* c) {
  if (c->physicsEntry_ >= 0) Queue(c->physicsEntry_);
}

void PhysicsWorld::TriggerChanged(Collider* c) {
  const int index = c->physicsEntry_;
  if (index < 0) return;
  // Erasing first keeps the index from being listed twice when the flag is set again to the same
  // value.
  EraseValue(triggers_, index);
  if (c->IsTrigger()) triggers_.push_back(index);
}

// Colliders on one transform share a watch slot, so a single report of a move queues them all. The
// transform remembers its slot in physicsWatch_, which is -1 again once the last of them has gone.
int PhysicsWorld::WatchTransform(Transform* t, int entry) {
  if (t->physicsWatch_ >= 0) {
    watches_[static_cast<size_t>(t->physicsWatch_)].entries.push_back(entry);
    return t->physicsWatch_;
  }
  int slot;
  if (!freeWatches_.empty()) {
    slot = freeWatches_.back();
    freeWatches_.pop_back();
  } else {
    slot = static_cast<int>(watches_.size());
    watches_.emplace_back();
  }
  watches_[static_cast<size_t>(slot)].transform = t;
  watches_[static_cast<size_t>(slot)].entries.assign(1, entry);
  t->physicsWatch_ = slot;
  return slot;
}

void PhysicsWorld::UnwatchTransform(int slot, int entry) {
  if (slot < 0) return;
  WatchedTransform& w = watches_[static_cast<size_t>(slot)];
  EraseValue(w.entries, entry);
  if (!w.entries.empty()) return;
  // The transform must still exist here, since it is written to.
  w.transform->physicsWatch_ = -1;
  w.transform = nullptr;
  freeWatches_.push_back(slot);
}

// ---- buckets ----

void PhysicsWorld::Queue(int index) {
  Entry& e = entries_[static_cast<size_t>(index)];
  // However often a collider changes between two queries, it is refreshed once.
  if (e.queued) return;
  e.queued = true;
  queue_.push_back(index);
}

void PhysicsWorld::Sync() {
  // Refreshing never calls game code, so the queue cannot change underneath.
  for (int index : queue_) Refresh(index);
  queue_.clear();
}

void PhysicsWorld::Refresh(int index) {
  Entry& e = entries_[static_cast<size_t>(index)];
  e.queued = false;
  // Reading the matrix settles the transform, so its next change reports again.
  e.shape = e.collider->ComputeShape(e.collider->GetTransform()->LocalToWorldMatrix());
  e.bounds = e.shape.Aabb();
  int lo = 0, hi = -1;
  bool oversize = !Finite(e.bounds);
  if (!oversize) {
    lo = BucketOf(e.bounds.min.y);
    hi = BucketOf(e.bounds.max.y);
    // Too tall, or so far from the rest that the slab array would balloon.
    const int from = buckets_.empty() ? lo : std::min(lo, minBucket_);
    // These are the slabs the array would span with this entry in it. With slabs 0 to 40 in use,
    // an entry at slab 300000 would exceed the limit of 262144, so it goes to the oversize list
    // instead.
    const int to = buckets_.empty() ? hi : std::max(hi, maxBucket_);
    oversize = hi - lo + 1 > Physics::kMaxBucketSpan || int64_t(to) - from >= kMaxSlabs;
  }
  // A move within the same slabs ends here: the shape and bounds are already updated and the lists
  // still fit.
  if (oversize == e.oversize && (oversize || (lo == e.lo && hi == e.hi))) return;
  // Unlist works from the old range, so it must run before the new one is stored.
  Unlist(index);
  e.oversize = oversize;
  e.lo = lo;
  e.hi = hi;
  List(index);
}

void PhysicsWorld::Unlist(int index) {
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.oversize) {
    EraseValue(oversize_, index);
  } else {
    for (int b = e.lo; b <= e.hi; ++b) {
      if (std::vector<int>* bucket = Bucket(b)) EraseValue(*bucket, index);
    }
  }
  // The empty range makes a second Unlist do nothing.
  e.oversize = false;
  e.lo = 0;
  e.hi = -1;
}

void PhysicsWorld::List(int index) {
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.oversize) {
    oversize_.push_back(index);
    return;
  }
  if (e.hi < e.lo) return;
  // The first entry starts from an empty span, which the growth below then fills: for slabs 4 to
  // 6, the span begins as 4 to 3 and the resize makes three slabs.
  if (buckets_.empty()) {
    minBucket_ = e.lo;
    maxBucket_ = e.lo - 1;
  }
  if (e.lo < minBucket_) {
    // Slabs are found by their distance from minBucket_, so new ones in front and the lower
    // minimum must go together. Going from 4 down to 2 inserts two empty slabs, and slab 4 moves
    // to position 2.
    buckets_.insert(buckets_.begin(), static_cast<size_t>(minBucket_ - e.lo), {});
    minBucket_ = e.lo;
  }
  if (e.hi > maxBucket_) {
    buckets_.resize(static_cast<size_t>(e.hi - minBucket_ + 1));
    maxBucket_ = e.hi;
  }
  for (int b = e.lo; b <= e.hi; ++b) Bucket(b)->push_back(index);
}

// Visits the oversize entries and then the slabs from minY to maxY, until visit returns false. A
// collider can be listed in several slabs, so the stamp marks those already seen in this walk. The
// visitor must not start another walk: that would advance stamp_ and make seen entries look new.
template <typename F>
void PhysicsWorld::ForEachCandidate(float minY, float maxY, F&& visit) {
  ++stamp_;
  auto once = [&](int index) {
    Entry& e = entries_[static_cast<size_t>(index)];
    if (e.stamp == stamp_) return true;
    e.stamp = stamp_;
    return visit(index, e);
  };
  for (int index : oversize_)
    if (!once(index)) return;
  if (!std::isfinite(minY) || !std::isfinite(maxY)) return;
  // Cutting the range to the slabs in use keeps Bucket from returning null below; a range wholly
  // outside them leaves lo above hi, and the loop does not run.
  int lo = std::max(BucketOf(minY), minBucket_), hi = std::min(BucketOf(maxY), maxBucket_);
  for (int b = lo; b <= hi; ++b) {
    for (int index : *Bucket(b))
      if (!once(index)) return;
  }
}

std::vector<int>* PhysicsWorld::Bucket(int b) {
  if (b < minBucket_ || b > maxBucket_) return nullptr;
  return &buckets_[static_cast<size_t>(b - minBucket_)];
}

bool PhysicsWorld::Accepts(const Entry& e, int layerMask, QueryTriggers triggers) const {
  const Collider* c = e.collider;
  if (c->IsDestroyed()) return false;
  if (triggers == QueryTriggers::Ignore && c->IsTrigger()) return false;
  return LayerMask::Contains(layerMask, c->Layer());
}

// ---- queries ----

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, Collider** results, int maxResults,
                                int layerMask, QueryTriggers triggers) {
  // A radius of 0 is allowed; a negative or NaN one finds nothing.
  if (!results || maxResults <= 0 || !(radius >= 0)) return 0;
  Sync();
  const Sphere sphere{center, radius};
  const Bounds box{center - Vector3(radius), center + Vector3(radius)};
  int found = 0;
  ForEachCandidate(box.min.y, box.max.y, [&](int, Entry& e) {
    // Bounds first: they sit in the entry, the filters need the collider's memory.
    if (e.bounds.Intersects(box) && Accepts(e, layerMask, triggers) && Overlaps(sphere, e.shape))
      results[found++] = e.collider;
    // The walk stops once the buffer is full, so which colliders are left out depends on their
    // order in the lists, not on distance.
    return found < maxResults;
  });
  return found;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, QueryTriggers triggers) {
  const float length = glm::length(direction);
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
  const Vector3 dir = direction / length;
  Sync();

  float best = maxDistance;
  const Entry* bestEntry = nullptr;
  RayHitInfo info, bestInfo;
  auto test = [&](int, Entry& e) {
    if (Accepts(e, layerMask, triggers) && RayIntersects(origin, dir, best, e.shape, info)) {
      // Each hit lowers the limit given to the next test, so the last one accepted is the nearest.
      // The details are copied because later tests reuse info.
      best = info.distance;
      bestInfo = info;
      bestEntry = &e;
    }
    return true;
  };

  if (dir.y == 0) {
    // Level ray: it stays in the slab it starts in.
    ForEachCandidate(origin.y, origin.y, test);
  } else {
    // Walk the slabs in the ray's direction; once a hit is nearer than the far
    // side of the current slab, no later slab can hold a nearer one.
    for (int index : oversize_) test(index, entries_[static_cast<size_t>(index)]);
    const int step = dir.y > 0 ? 1 : -1;
    // A hit on an oversize collider already shortens the walk: from y = 5 with dir.y = 0.5 and
    // best = 30, the ray ends at y = 20, in slab 2. Without a limit the end lies far outside, and
    // the lines below cut it to the slabs in use.
    const float endY = std::isfinite(best) ? origin.y + dir.y * best : (step > 0 ? 1e30f : -1e30f);
    int b = BucketOf(origin.y), last = BucketOf(endY);
    if (step > 0) {
      b = std::max(b, minBucket_);
      last = std::min(last, maxBucket_);
    } else {
      b = std::min(b, maxBucket_);
      last = std::max(last, minBucket_);
    }
    for (; step > 0 ? b <= last : b >= last; b += step) {
      {
        ++stamp_;  // a fresh stamp per slab is fine: a repeat can't beat its own hit
        for (int index : *Bucket(b)) {
          Entry& e = entries_[static_cast<size_t>(index)];
          if (e.stamp != stamp_) {
            e.stamp = stamp_;
            test(index, e);
          }
        }
      }
      // The far side is the upper edge going up and the lower edge going down. Going up from y = 5
      // in slab 0 with dir.y = 0.5, the ray leaves at y = 10, a distance of 10. A hit at 8 ends
      // the walk; a hit at 12, on a collider reaching into later slabs, does not, as slab 1 may
      // hold a nearer one.
      const float exitY = static_cast<float>(step > 0 ? b + 1 : b) * Physics::kBucketHeight;
      if (bestEntry && best <= (exitY - origin.y) / dir.y) break;
    }
  }
  if (!bestEntry) return false;
  hit.collider = bestEntry->collider;
  hit.distance = bestInfo.distance;
  hit.normal = bestInfo.normal;
  hit.point = origin + dir * bestInfo.distance;
  return true;
}

// ---- triggers ----

void PhysicsWorld::UpdateTriggers() {
  if (updatingTriggers_) return;  // a hook asked again mid-dispatch
  // A nested run would clear exits_ and enters_ while the loops below are still walking them.
  updatingTriggers_ = true;
  Sync();
  nextContacts_.clear();
  for (int t : triggers_) {
    Entry& te = entries_[static_cast<size_t>(t)];
    if (te.collider->IsDestroyed()) continue;
    GameObject* owner = te.collider->GetGameObject();
    const Bounds box = te.bounds;
    const ColliderShape shape = te.shape;
    ForEachCandidate(box.min.y, box.max.y, [&](int other, Entry& e) {
      // Colliders of the same game object make no contact with each other.
      if (other != t && e.collider->GetGameObject() != owner && !e.collider->IsDestroyed() &&
          e.bounds.Intersects(box) && Overlaps(shape, e.shape))
        nextContacts_.push_back(Key(t, other));
      return true;
    });
  }
  std::sort(nextContacts_.begin(), nextContacts_.end());
  // Two touching triggers find each other once from each side, under the same key; one copy is
  // dropped.
  nextContacts_.erase(std::unique(nextContacts_.begin(), nextContacts_.end()), nextContacts_.end());

  exits_.clear();
  enters_.clear();
  auto contact = [&](uint64_t k) {
    int a = KeyA(k), b = KeyB(k);
    Collider* ca = entries_[static_cast<size_t>(a)].collider;
    Collider* cb = entries_[static_cast<size_t>(b)].collider;
    if (!ca->IsTrigger() && cb->IsTrigger()) {  // the trigger's side hears first
      std::swap(a, b);
      std::swap(ca, cb);
    }
    // Refs are held instead of bare pointers because a hook for an earlier event may lead to
    // either collider being deleted.
    return Contact{a, b, Ref<Collider>(ca), Ref<Collider>(cb)};
  };
  size_t i = 0, j = 0;
  // Merges two sorted lists: a key only in the old one is an exit, a key only in the new one an
  // enter, and a key in both sends nothing. Old {3, 5} and new {5, 8} give exit 3 and enter 8.
  while (i < contacts_.size() || j < nextContacts_.size()) {
    if (j == nextContacts_.size() || (i < contacts_.size() && contacts_[i] < nextContacts_[j])) {
      exits_.push_back(contact(contacts_[i++]));
    } else if (i == contacts_.size() || nextContacts_[j] < contacts_[i]) {
      enters_.push_back(contact(nextContacts_[j++]));
    } else {
      ++i;
      ++j;
    }
  }
  // The new contacts must be in place before a hook runs, since Remove looks in contacts_ for the
  // pairs to end. An enter whose pair it has erased there is then skipped below.
  contacts_.swap(nextContacts_);

  // Hooks may disable, destroy or create colliders: each event re-checks that
  // its pair still stands before it is sent.
  for (const Contact& c : exits_) Send(c, false);
  for (const Contact& c : enters_)
    if (std::binary_search(contacts_.begin(), contacts_.end(), Key(c.a, c.b))) Send(c, true);
  updatingTriggers_ = false;
}

void PhysicsWorld::Send(const Contact& contact, bool enter) {
  auto notify = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
    Collider* s = self.Get();
    if (!s || !other.Get()) return;
    GameObject* go = s->GetGameObject();
    // A destroyed or inactive game object hears nothing, but the other side is still told.
    if (go->IsDestroyed() || !go->ActiveInHierarchy()) return;
    // Index loop: a hook may add components.
    for (size_t k = 0; k < go->Components().size(); ++k) {
      Component* comp = go->Components()[k].get();
      // Both Refs are read again for each component, because the hook called just before may have
      // deleted either collider.
      Collider* o = other.Get();
      if (!o || !self.Get()) return;
      if (comp->IsDestroyed()) continue;
      if (enter)
        comp->OnTriggerEnter(o);
      else
        comp->OnTriggerExit(o);
    }
  };
  notify(contact.ca, contact.cb);
  notify(contact.cb, contact.ca);
}

}  // namespace vc
