// EventList: an ordered list of callbacks. Callbacks may add or remove
// callbacks (even themselves) while the list is being invoked: removed ones
// are skipped from then on, added ones run from the next Invoke, and no other
// callback is skipped. Callbacks added after construction-time wiring can be
// counted (the game counts callbacks added at run time).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vc {

template <typename... Args>
class EventList {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = uint64_t;

  // Adds a callback wired at run time (counted by RuntimeCount).
  Id Add(Callback cb) { return Insert(std::move(cb), true); }
  // Adds a callback that is part of the authored wiring (not counted).
  Id AddPersistent(Callback cb) { return Insert(std::move(cb), false); }

  bool Remove(Id id) {
    for (auto& e : entries_)
      if (e.id == id && e.cb) {
        e.cb = nullptr;
        if (e.runtime) --runtimeCount_;
        dirty_ = true;
        Compact();
        return true;
      }
    return false;
  }
  void RemoveAllRuntime() {
    for (auto& e : entries_)
      if (e.runtime && e.cb) {
        e.cb = nullptr;
        dirty_ = true;
      }
    runtimeCount_ = 0;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.cb = nullptr;
    runtimeCount_ = 0;
    dirty_ = true;
    Compact();
  }

  void Invoke(Args... args) {
    ++invoking_;
    const size_t n = entries_.size();  // callbacks added now run next time
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      if (!entries_[i].cb) continue;
      Callback cb = entries_[i].cb;  // keep it alive if it removes itself
      cb(args...);
    }
    --invoking_;
    Compact();
  }

  int RuntimeCount() const { return runtimeCount_; }
  int Count() const {
    int n = 0;
    for (auto& e : entries_) n += e.cb ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Id id;
    Callback cb;
    bool runtime;
  };
  Id Insert(Callback cb, bool runtime) {
    Id id = nextId_++;
    entries_.push_back({id, std::move(cb), runtime});
    if (runtime) ++runtimeCount_;
    return id;
  }
  void Compact() {
    if (invoking_ || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.cb; });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  Id nextId_ = 1;
  int runtimeCount_ = 0;
  int invoking_ = 0;
  bool dirty_ = false;
};

}  // namespace vc
