/*
 * Runs HTTP requests on libcurl's multi interface, driven by a call to Poll each frame. Start
 * wraps a request in a heap-allocated Transfer and hands its easy handle to the multi handle. Poll
 * advances the handles, collects the results of finished ones, frees them through Remove, and then
 * tells the requests. Cancel and the destructor go through Remove too, without reporting anything
 * to the request.
 */
#if !defined(__EMSCRIPTEN__)
#include "platform/net/CurlNetBackend.h"

#include "engine/Log.h"
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace vc {

// Curl keeps raw pointers to body, error and the Transfer itself, so it must stay at one address
// until Remove. Holding it by unique_ptr keeps that true when transfers_ grows.
struct CurlNetBackend::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {
size_t Append(char* data, size_t size, size_t count, void* user) {
  // Called once per received chunk, so the body grows piece by piece. Returning any other number
  // than the bytes offered makes curl abort the transfer with a write error.
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Texts that match the offline backend's, so game logs read the same everywhere.
std::string ErrorText(CURLcode code, const char* detail) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    // The error buffer holds the more specific text but can be empty, in which case curl's general
    // text for the code is used.
    default: return detail && *detail ? detail : curl_easy_strerror(code);
  }
}
}  // namespace

CurlNetBackend::CurlNetBackend() {
  static bool initialised = false;
  if (!initialised) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    initialised = true;  // curl's global state lives for the process
  }
  multi_ = curl_multi_init();
}

CurlNetBackend::~CurlNetBackend() {
  while (!transfers_.empty()) Remove(transfers_.back().get());
  // The easy handles have to leave the multi handle before it is cleaned up, hence the loop above.
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlNetBackend::Start(const std::shared_ptr<WebRequest>& request) {
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request->Url().c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->body);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Verticora");
  // Lets Poll find the Transfer again from the bare easy handle in a curl message.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (request->Timeout() > 0) {
    // Rounded up because curl reads 0 as no timeout: 0.0004 s gives 0.4 and becomes 1 ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request->Timeout() * 1000)));
  }
  if (request->Method() == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size must be set before COPYPOSTFIELDS, which otherwise measures the body up to its
    // first zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->Body().size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request->Body().c_str());
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + request->ContentType()).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.push_back(std::move(t));
}

void CurlNetBackend::Remove(Transfer* t) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  curl_easy_cleanup(t->easy);
  // Curl does not copy the header list, so it is freed after the handle that uses it.
  curl_slist_free_all(t->headers);
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
}

void CurlNetBackend::Cancel(WebRequest& request) {
  for (auto& t : transfers_) {
    if (t->request.get() == &request) {
      Remove(t.get());
      // Remove has erased from transfers_, so the loop's iterators are no longer valid.
      return;
    }
  }
}

void CurlNetBackend::Poll() {
  if (transfers_.empty()) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  struct Done {
    std::shared_ptr<WebRequest> request;
    CURLcode code;
    long status;
    std::string body, error;
  };
  std::vector<Done> done;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    // Everything needed is taken out first: Remove destroys the Transfer and invalidates msg.
    done.push_back({t->request, msg->data.result, status, std::move(t->body), t->error});
    Remove(t);
  }
  // Report after the bookkeeping: callbacks may start or cancel requests.
  for (Done& d : done) {
    // An HTTP error such as 404 is still CURLE_OK here and arrives as a finished transfer with
    // that status.
    if (d.code == CURLE_OK) d.request->FinishTransfer(d.status, std::move(d.body));
    else d.request->FinishConnectionError(ErrorText(d.code, d.error.c_str()));
  }
}

}  // namespace vc
#endif
