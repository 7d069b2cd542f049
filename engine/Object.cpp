/*
 * Gives objects a slot and a generation number, by which a stale handle is told from a live one.
 * Destroy marks an object and leaves the deletion to others; the slot is freed in the destructor.
 */
#include "engine/Object.h"

#include "engine/Engine.h"

#include <vector>

namespace vc {
namespace {
// Generation per slot; odd/even does not matter, only equality.
struct SlotTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> freeSlots;
};
SlotTable& Table() {
  static SlotTable table;
  return table;
}
}  // namespace

Object::Object() {
  auto& t = Table();
  if (!t.freeSlots.empty()) {
    slot_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(1);
  }
  generation_ = t.generations[slot_];
}

Object::~Object() {
  auto& t = Table();
  // Example: when the object in slot 3, generation 1, dies, the slot moves to 2, so a handle
  // holding (3, 1) fails IsAlive even after reuse.
  ++t.generations[slot_];
  t.freeSlots.push_back(slot_);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
  auto& t = Table();
  return slot < t.generations.size() && t.generations[slot] == generation;
}

void Object::Destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  object->OnDestroyRequested();
}

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  Engine::DestroyLater(object, delaySeconds);
}

}  // namespace vc
