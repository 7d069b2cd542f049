/*
 * Hands web requests to one process-wide backend and keeps each in an active list until it is
 * done, cancelled or timed out. Send stamps the deadline and starts the transfer; Update, hooked
 * to the start of the frame, polls the backend and then sweeps the list. A request that is cut
 * short is cancelled on the backend before its result is set.
 */
#include "engine/Net.h"

#include "engine/Engine.h"
#include "engine/NullNetBackend.h"
#include "engine/Time.h"

#include <vector>

namespace vc {

namespace {
struct NetState {
  std::unique_ptr<NetBackend> backend = std::make_unique<NullNetBackend>();
  // Strong references: a request runs to its end even when its caller let go.
  std::vector<std::shared_ptr<WebRequest>> active;
};
NetState& S() {
  static NetState* state = [] {
    auto* s = new NetState;  // never destroyed: requests may end during exit
    Engine::FrameBeginHooks().AddPersistent([] { Net::Update(); });
    return s;
  }();
  return *state;
}
}  // namespace

NetBackend& Net::Backend() { return *S().backend; }

void Net::Send(const std::shared_ptr<WebRequest>& request) {
  NetState& s = S();
  // Update ignores a deadline that is not above 0, so a request without a time-out can run for as
  // long as the backend needs.
  if (request->timeout_ > 0) request->deadline_ = Time::RealtimeSinceStartup() + request->timeout_;
  s.active.push_back(request);
  s.backend->Start(request);
}

void Net::Cancel(WebRequest& request) {
  NetState& s = S();
  s.backend->Cancel(request);
  std::erase_if(s.active, [&](const std::shared_ptr<WebRequest>& r) { return r.get() == &request; });
}

void Net::Update() {
  NetState& s = S();
  // Polling comes first, so an answer that is ready in this frame wins over a time-out due in the
  // same frame.
  s.backend->Poll();
  const double now = Time::RealtimeSinceStartup();
  std::vector<std::shared_ptr<WebRequest>> expired;
  std::erase_if(s.active, [&](const std::shared_ptr<WebRequest>& r) {
    if (r->IsDone()) return true;
    if (r->deadline_ > 0 && now >= r->deadline_) {
      expired.push_back(r);
      return true;
    }
    return false;
  });
  // Finishing can run callbacks that send or cancel requests, so it must wait until the sweep over
  // the active list has ended.
  for (auto& r : expired) {
    s.backend->Cancel(*r);
    r->FinishConnectionError("Request timeout");
  }
}

int Net::ActiveCount() {
  int n = 0;
  for (auto& r : S().active)
    if (!r->IsDone()) ++n;
  return n;
}

void Net::SetBackend(std::unique_ptr<NetBackend> backend) {
  NetState& s = S();
  if (!backend) backend = std::make_unique<NullNetBackend>();
  std::vector<std::shared_ptr<WebRequest>> orphans;
  orphans.swap(s.active);
  std::unique_ptr<NetBackend> old = std::move(s.backend);
  // The new backend is in place before the first orphan is finished: a callback that sends again
  // reaches the new one.
  s.backend = std::move(backend);
  for (auto& r : orphans) {
    old->Cancel(*r);
    r->FinishConnectionError("Request interrupted");
  }
}

void Net::ResetForTests() {
  // Tests' callbacks may capture what the last test destroyed: end quietly.
  NetState& s = S();
  for (auto& r : s.active) {
    s.backend->Cancel(*r);
    r->done_ = nullptr;
    r->result_ = WebResult::Aborted;
  }
  s.active.clear();
  s.backend = std::make_unique<NullNetBackend>();
}

}  // namespace vc
