// Net: the engine's web-request facade and the one header game code
// includes for it. It holds the active backend (an offline NullNetBackend
// until the platform installs a real one) and, at the start of every frame,
// polls it and ends the requests whose time-out passed.
#pragma once

#include "engine/NetBackend.h"
#include "engine/WebForm.h"
#include "engine/WebRequest.h"

#include <memory>

namespace vc {

class Net {
 public:
  static NetBackend& Backend();
  // Null installs a fresh offline backend. Requests still running on the
  // old backend end with a connection error.
  static void SetBackend(std::unique_ptr<NetBackend> backend);
  // Once per frame; registered with the engine's frame-begin hooks on first use.
  static void Update();
  static int ActiveCount();  // requests not yet done
  static void ResetForTests();

 private:
  friend class WebRequest;
  static void Send(const std::shared_ptr<WebRequest>& request);
  static void Cancel(WebRequest& request);
};

}  // namespace vc
