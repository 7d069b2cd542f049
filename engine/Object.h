// Object: the base of everything that lives in the scene (game objects and
// components). Each object owns a slot in a global table with a generation
// counter; `Ref<T>` remembers slot and generation, so once the object is
// deleted (at the end of the frame it was destroyed in) every Ref to it reads
// null instead of dangling.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vc {

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }

  // Marks the object for destruction at the end of the frame. Until then it
  // stays usable; after it, Refs read null. Destroying twice is harmless.
  static void Destroy(Object* object);
  // Waits `delaySeconds` of game time first.
  static void Destroy(Object* object, float delaySeconds);
  // True once Destroy was called (or the object is gone).
  bool IsDestroyed() const { return destroyPending_; }

  // Live check by slot and generation (used by Ref).
  static bool IsAlive(uint32_t slot, uint32_t generation);

 protected:
  Object();
  // Called by Destroy on the first call; GameObject and Component schedule
  // themselves with the engine.
  virtual void OnDestroyRequested() = 0;
  void MarkDestroyPending() { destroyPending_ = true; }

 private:
  uint32_t slot_;
  uint32_t generation_;
  bool destroyPending_ = false;
};

// Weak, generation-checked handle. Reads null once the target is deleted.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) { Reset(other.Get()); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if (target) {
      const Object* o = target;
      slot_ = o->Slot();
      generation_ = o->Generation();
    }
  }
  T* Get() const { return ptr_ && Object::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
  // Live and not marked for destruction.
  bool IsValid() const {
    T* p = Get();
    return p && !static_cast<const Object*>(p)->IsDestroyed();
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// The unqualified class name of T ("ControllerLivello"), for log lines.
template <typename T>
std::string_view TypeName() {
#if defined(__clang__) || defined(__GNUC__)
  std::string_view f = __PRETTY_FUNCTION__;
  auto eq = f.find("T = ");
  if (eq == std::string_view::npos) return "Unknown";
  f.remove_prefix(eq + 4);
  auto end = f.find_first_of(";]");
  f = f.substr(0, end);
  auto colon = f.rfind("::");
  if (colon != std::string_view::npos) f.remove_prefix(colon + 2);
  return f;
#else
  return "Unknown";
#endif
}

}  // namespace vc
