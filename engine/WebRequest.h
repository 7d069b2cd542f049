// WebRequest: one HTTP GET or POST, started at creation and polled by the
// caller each frame (IsDone) or answered through an optional completion
// callback; nothing ever blocks a frame. The net backend moves the bytes;
// the engine's net update (at the start of each frame) collects finished
// transfers and enforces the time-out, counted in real seconds of the frame
// clock. A status of 400 or more is a protocol error, an unreachable host or
// a time-out a connection error; both carry an error text.
#pragma once

#include "engine/WebForm.h"

#include <functional>
#include <memory>
#include <string>

namespace vc {

enum class WebResult : uint8_t { InProgress, Success, ConnectionError, ProtocolError, Aborted };

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  using Callback = std::function<void(WebRequest&)>;

  // timeoutSeconds <= 0 waits as long as the backend does.
  static std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds = 0, Callback done = {});
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form, double timeoutSeconds = 0,
                                          Callback done = {});

  const std::string& Method() const { return method_; }  // "GET" or "POST"
  const std::string& Url() const { return url_; }
  const std::string& Body() const { return body_; }     // the encoded form of a POST
  const std::string& ContentType() const { return contentType_; }
  double Timeout() const { return timeout_; }           // seconds; 0 = none

  bool IsDone() const { return result_ != WebResult::InProgress; }
  WebResult Result() const { return result_; }
  bool IsNetworkError() const { return result_ == WebResult::ConnectionError; }
  bool IsHttpError() const { return result_ == WebResult::ProtocolError; }
  bool Succeeded() const { return result_ == WebResult::Success; }
  long ResponseCode() const { return code_; }           // 0 when no response came
  const std::string& Text() const { return text_; }     // the response body
  const std::string& Error() const { return error_; }   // empty on success

  // Stops the transfer; the request ends Aborted (no callback).
  void Abort();

  // For backends: report the outcome. A status of 400 or more turns a
  // transfer that completed into a protocol error. Ignored once done.
  void FinishTransfer(long status, std::string body);
  void FinishConnectionError(std::string error);

  // The standard reason phrase of an HTTP status ("Not Found"), or "".
  static const char* ReasonPhrase(long status);

  WebRequest(std::string method, std::string url, std::string body, std::string contentType,
             double timeoutSeconds, Callback done);

 private:
  friend class Net;
  void Complete(WebResult result);

  std::string method_, url_, body_, contentType_;
  double timeout_;
  double deadline_ = 0;  // frame-clock seconds; 0 = none
  Callback done_;
  WebResult result_ = WebResult::InProgress;
  long code_ = 0;
  std::string text_, error_;
};

}  // namespace vc
