/*
 * Runs HTTP requests through Emscripten's fetch API and reports them from Poll. Start files each
 * request under a fresh id, which is what the fetch carries instead of a pointer. The callbacks
 * turn a finished fetch into an Outcome through g_backend, and Poll matches its id with pending_
 * to find the request. Cancelling clears the request but keeps the entry until that outcome is
 * polled.
 */
#if defined(__EMSCRIPTEN__)
#include "platform/net/FetchNetBackend.h"

#include "engine/WebRequest.h"

#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>

namespace vc {

namespace {
FetchNetBackend* g_backend = nullptr;  // the live one; fetches outliving it find none

void Finished(emscripten_fetch_t* fetch, bool failed) {
  uint32_t id = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fetch->userData));
  std::string body;
  // The bytes are copied out because closing the fetch frees its buffer.
  if (fetch->data && fetch->numBytes > 0) body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  int status = fetch->status;
  emscripten_fetch_close(fetch);
  if (g_backend) g_backend->OnFinished(id, status, std::move(body), failed);
}
void OnSuccess(emscripten_fetch_t* fetch) { Finished(fetch, false); }
void OnError(emscripten_fetch_t* fetch) { Finished(fetch, true); }
}  // namespace

FetchNetBackend::FetchNetBackend() { g_backend = this; }

FetchNetBackend::~FetchNetBackend() {
  // If a newer backend has registered itself meanwhile, destroying the older one leaves that
  // registration alone.
  if (g_backend == this) g_backend = nullptr;
}

// Cancelled entries stay in pending_ until their fetch ends, so the map's size would count too
// many.
int FetchNetBackend::ActiveCount() const {
  int n = 0;
  for (auto& [id, p] : pending_)
    if (p.request) ++n;
  return n;
}

void FetchNetBackend::Start(const std::shared_ptr<WebRequest>& request) {
  uint32_t id = next_++;
  Pending& p = pending_[id];
  p.request = request;
  // A copy of its own, since the request may be released after Cancel while the browser still
  // reads the data.
  p.body = request->Body();

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  // The attributes were zeroed by the init call, so copying at most size - 1 characters leaves a
  // closing zero.
  std::strncpy(attr.requestMethod, request->Method().c_str(), sizeof(attr.requestMethod) - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.userData = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
  // Rounded up so that a tiny positive timeout does not become 0: 0.0002 s gives 1 ms.
  if (request->Timeout() > 0) attr.timeoutMSecs = static_cast<unsigned long>(std::ceil(request->Timeout() * 1000));
  static const char* formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  if (request->Method() == "POST") {
    attr.requestHeaders = formHeaders;
    attr.requestData = p.body.data();
    attr.requestDataSize = p.body.size();
  }
  emscripten_fetch(&attr, request->Url().c_str());
}

void FetchNetBackend::Cancel(WebRequest& request) {
  for (auto& [id, p] : pending_)
    if (p.request.get() == &request) p.request = nullptr;  // the late callback finds nobody
}

void FetchNetBackend::OnFinished(uint32_t id, int status, std::string body, bool failed) {
  outcomes_.push_back({id, status, std::move(body), failed});
}

void FetchNetBackend::Poll() {
  std::vector<Outcome> outcomes;
  // Swapping empties outcomes_, so each outcome is handled once.
  outcomes.swap(outcomes_);
  std::vector<std::pair<std::shared_ptr<WebRequest>, Outcome>> done;
  for (Outcome& o : outcomes) {
    auto it = pending_.find(o.id);
    if (it == pending_.end()) continue;
    // Null for a cancelled request; its entry is still erased, which releases the request data.
    std::shared_ptr<WebRequest> request = std::move(it->second.request);
    pending_.erase(it);
    if (request) done.emplace_back(std::move(request), std::move(o));
  }
  // Requests are told after the map work is done, so their handlers may call Start or Cancel
  // freely. An HTTP error such as 404 goes to FinishTransfer with its status, even though it came
  // through OnError.
  for (auto& [request, o] : done) {
    // An XHR that never got a response reports status 0.
    if (o.status == 0) request->FinishConnectionError(o.failed ? "Cannot connect to destination host" : "");
    else request->FinishTransfer(o.status, std::move(o.body));
  }
}

}  // namespace vc
#endif
