/*
 * Keeps the installed services and a queue of delayed callbacks that a frame-begin hook runs. The
 * base methods do no work: each one that takes a callback queues a failure answer through Later,
 * so a caller is never called back from inside its own call. The queue belongs to the shared
 * state, not to a service object, so it survives Install.
 */
#include "engine/GameServices.h"

#include "engine/Engine.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace vc {

namespace {
struct Pending {
  double due;
  int64_t afterFrame;
  std::function<void()> f;
};
struct ServicesState {
  std::unique_ptr<GameServices> services = std::make_unique<GameServices>();
  std::vector<Pending> pending;
};
ServicesState& S() {
  static ServicesState* s = [] {
    auto* state = new ServicesState;  // never destroyed
    // Registered once, on the first use of S(), before anything can be queued.
    Engine::FrameBeginHooks().AddPersistent([state] {
      const double now = Time::RealtimeSinceStartup();
      const int64_t frame = Time::FrameCount();
      // Due callbacks are moved out before any of them runs: one that calls Later appends to
      // `pending`, which must not happen while erase_if walks it.
      std::vector<std::function<void()>> due;
      std::erase_if(state->pending, [&](Pending& p) {
        // Both conditions must hold. A callback queued in frame 10 with no delay runs in frame 11
        // at the earliest; with a delay of 0.5 queued at 2.0 s it waits for a frame starting at
        // 2.5 s or later.
        if (p.afterFrame >= frame || p.due > now) return false;
        due.push_back(std::move(p.f));
        return true;
      });
      for (auto& f : due) f();  // may queue more for later frames
    });
    return state;
  }();
  return *s;
}
}  // namespace

GameServices& GameServices::Instance() { return *S().services; }

void GameServices::Install(std::unique_ptr<GameServices> services) {
  // Replacing the services destroys the old object, and its alive_ with it, which silences the
  // callbacks it still had queued.
  S().services = services ? std::move(services) : std::make_unique<GameServices>();
}

void GameServices::Later(std::function<void()> f, double delaySeconds) {
  // A weak reference, so that the queue does not keep the token alive. Callbacks may capture
  // `this`, as Initialize does, because the check comes before the call.
  std::weak_ptr<int> alive = alive_;
  S().pending.push_back({Time::RealtimeSinceStartup() + std::max(0.0, delaySeconds), Time::FrameCount(),
                         [alive, f = std::move(f)] {
                           if (!alive.expired()) f();
                         }});
}

void GameServices::Initialize() {
  Later([this] { onSignInFailed.Invoke(kUnavailable); });
}

void GameServices::SubmitScore(const std::string&, int64_t, Done done) {
  if (done) Later([done] { done(false); });
}

void GameServices::LoadPlayerScore(const std::string& leaderboard, ScoreLoaded done) {
  if (done) Later([done, leaderboard] { done(leaderboard, std::nullopt); });
}

void GameServices::UnlockAchievement(const std::string&, Done done) {
  if (done) Later([done] { done(false); });
}

void GameServices::IncrementAchievement(const std::string&, int, Done done) {
  if (done) Later([done] { done(false); });
}

void GameServices::OpenSavedGame(const std::string&, SavedGameDone done) {
  if (done) Later([done] { done(nullptr, kUnavailable); });
}

void GameServices::WriteSavedGame(const SavedGamePtr& game, const std::string&, SavedGameDone done) {
  if (done) Later([done, game] { done(game, kUnavailable); });
}

void GameServices::ReadSavedGame(const SavedGamePtr& game, SavedGameRead done) {
  if (done) Later([done, game] { done(game, "", kUnavailable); });
}

}  // namespace vc
