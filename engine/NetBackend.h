// NetBackend: what the engine asks of the network. Start hands over a
// request; the backend transfers it without blocking and reports the
// outcome, from Poll only (never from inside Start), through the request's
// Finish* calls. Cancel stops a transfer the engine gave up on (time-out,
// abort); the backend then forgets the request without reporting.
// Implementations: NullNetBackend (engine/: offline, with scripted answers
// for tests), libcurl's multi interface on desktop and emscripten_fetch on
// the web (platform/net/).
#pragma once

#include <memory>
#include <string_view>

namespace vc {

class WebRequest;

class NetBackend {
 public:
  virtual ~NetBackend() = default;
  virtual std::string_view Name() const = 0;
  virtual void Start(const std::shared_ptr<WebRequest>& request) = 0;
  virtual void Cancel(WebRequest& request) = 0;
  // Once per frame: move transfers on, report the finished ones.
  virtual void Poll() = 0;
  virtual int ActiveCount() const = 0;
};

}  // namespace vc
