/*
 * Records each request it is given and answers it from scripted routes, matched by exact URL.
 * Start just queues the request; Poll first takes out those whose latency has passed and then
 * finishes them.
 */
#include "engine/NullNetBackend.h"

#include "engine/Time.h"
#include "engine/WebRequest.h"

namespace vc {

void NullNetBackend::Start(const std::shared_ptr<WebRequest>& request) {
  sent_.push_back({request->Method(), request->Url(), request->Body()});
  active_.push_back({request, Time::RealtimeSinceStartup()});
}

void NullNetBackend::Cancel(WebRequest& request) {
  std::erase_if(active_, [&](const Active& a) { return a.request.get() == &request; });
}

void NullNetBackend::Poll() {
  const double now = Time::RealtimeSinceStartup();
  // Finishing runs callbacks, which may start new requests: answer from a copy.
  std::vector<Active> due;
  std::erase_if(active_, [&](Active& a) {
    auto it = routes_.find(a.request->Url());
    // A URL without a route has no latency, so it fails at the next poll.
    double latency = it == routes_.end() ? 0 : it->second.latencySeconds;
    if (now - a.start < latency) return false;
    due.push_back(std::move(a));
    return true;
  });
  for (Active& a : due) {
    // The route is looked up afresh, so one set by an earlier callback in this loop already
    // counts.
    auto it = routes_.find(a.request->Url());
    if (it == routes_.end()) {
      a.request->FinishConnectionError("Cannot resolve destination host");
    } else if (it->second.unreachable) {
      a.request->FinishConnectionError("Cannot connect to destination host");
    } else {
      a.request->FinishTransfer(it->second.status, it->second.body);
    }
  }
}

}  // namespace vc
