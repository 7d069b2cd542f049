/*
 * Keeps the current advert service and a queue of pending results. First use registers a
 * persistent frame-begin hook that drains the queue, so the base Show never runs its callback
 * inline.
 */
#include "engine/Adverts.h"

#include "engine/Engine.h"

#include <deque>

namespace vc {

namespace {
struct AdvertsState {
  std::unique_ptr<Adverts> adverts = std::make_unique<Adverts>();
  std::deque<std::function<void()>> later;
};
AdvertsState& S() {
  static AdvertsState* s = [] {
    auto* state = new AdvertsState;  // never destroyed
    Engine::FrameBeginHooks().AddPersistent([state] {
      // The count is fixed first, so a callback queued during the drain waits for the next frame.
      // The empty test covers a callback that calls Install, which clears the queue.
      for (size_t n = state->later.size(); n > 0 && !state->later.empty(); --n) {
        auto f = std::move(state->later.front());
        state->later.pop_front();
        f();
      }
    });
    return state;
  }();
  return *s;
}
}  // namespace

Adverts& Adverts::Instance() { return *S().adverts; }

void Adverts::Install(std::unique_ptr<Adverts> adverts) {
  S().adverts = adverts ? std::move(adverts) : std::make_unique<Adverts>();
  // Results still queued are dropped and their callbacks never run.
  S().later.clear();
}

void Adverts::Show(const std::string& placement, Done done) {
  if (done) S().later.push_back([placement, done] { done(placement, AdResult::Failed, "No advert is available"); });
}

}  // namespace vc
