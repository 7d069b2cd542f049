/*
 * Carries one HTTP exchange from hand-over to a single final outcome. Get and Post build a shared
 * object and pass it to Net::Send; FinishTransfer, FinishConnectionError or Abort then ends it.
 * Each of the three does nothing once the result has left InProgress, so the first outcome stands.
 * The two Finish methods store code, text or error first and let Complete set the result and run
 * the callback last.
 */
#include "engine/WebRequest.h"

#include "engine/Net.h"

namespace vc {

WebRequest::WebRequest(std::string method, std::string url, std::string body, std::string contentType,
                       double timeoutSeconds, Callback done)
    : method_(std::move(method)), url_(std::move(url)), body_(std::move(body)),
      contentType_(std::move(contentType)),
      timeout_(timeoutSeconds > 0 ? timeoutSeconds : 0),  // also turns NaN into "none"
      done_(std::move(done)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds, Callback done) {
  // Has to be owned by a shared_ptr, because Complete calls shared_from_this, which throws without
  // an owner.
  auto r = std::make_shared<WebRequest>("GET", std::move(url), "", "", timeoutSeconds, std::move(done));
  Net::Send(r);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form, double timeoutSeconds,
                                             Callback done) {
  auto r = std::make_shared<WebRequest>("POST", std::move(url), form.Encode(),
                                        "application/x-www-form-urlencoded", timeoutSeconds, std::move(done));
  Net::Send(r);
  return r;
}

void WebRequest::Abort() {
  if (IsDone()) return;
  Net::Cancel(*this);
  error_ = "Request aborted";
  result_ = WebResult::Aborted;
  // Also frees whatever the callback captured.
  done_ = nullptr;
}

void WebRequest::FinishTransfer(long status, std::string body) {
  if (IsDone()) return;
  code_ = status;
  text_ = std::move(body);
  // The body is already stored, so the text of an error page stays readable. 404 gives "HTTP/1.1
  // 404 Not Found"; a status without a phrase here, such as 418, ends after the number with no
  // trailing space.
  if (status >= 400) {
    const char* reason = ReasonPhrase(status);
    error_ = "HTTP/1.1 " + std::to_string(status) + (*reason ? std::string(" ") + reason : "");
    Complete(WebResult::ProtocolError);
  } else {
    Complete(WebResult::Success);
  }
}

void WebRequest::FinishConnectionError(std::string error) {
  if (IsDone()) return;
  error_ = error.empty() ? "Cannot connect to destination host" : std::move(error);
  Complete(WebResult::ConnectionError);
}

void WebRequest::Complete(WebResult result) {
  result_ = result;
  // The callback may drop the caller's last handle: keep this alive through it.
  auto self = shared_from_this();
  // Moved out first, so done_ is already empty while the callback runs and its captures are
  // released on return.
  Callback done = std::move(done_);
  done_ = nullptr;
  if (done) done(*this);
}

const char* WebRequest::ReasonPhrase(long status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Empty rather than null: FinishTransfer reads the first character without a check.
    default: return "";
  }
}

}  // namespace vc
